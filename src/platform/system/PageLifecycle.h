#pragma once

namespace zabo {

class Engine;

// The page's counterpart of a phone app's lifecycle. A hidden tab (another tab, the phone
// locked, the page left for the browser's history) pauses the game's time and its sound as the
// desktop's background does, and showing it again lets both go on. Browsers keep the page's
// sound muted until a gesture; the first tap (or key) after that unmutes it, and so does every
// later one that finds it muted again. A tab that hands the game over to another (the page's
// `Module.pageStop`) stops its frames and its sound for good. The browser's Back gesture is the
// game's Back key, and a Back that the game does not take leaves the page.
//
// Attach when the frame loop starts; detach before `engine` goes. Web build only.
class PageLifecycle {
 public:
  static void Attach(Engine& engine);
  static void Detach();
  // A Back that the game did not take (on the title): the page leaves, as an app would.
  static void LeavePage();
};

}  // namespace zabo
