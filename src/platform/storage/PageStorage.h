#pragma once

namespace zabo {

// The page keeps the data folder in memory and copies it to IndexedDB, where it outlives the
// tab. A commit tells the page so: the page copies the folder at once and holds the game's
// frames, and its log lines, until the copy is in, so that nothing the game shows or says after
// a commit can be lost by closing the tab or killing the browser. On the desktop a commit is on
// disk when it returns, and this does nothing.
class PageStorage {
 public:
  static void Committed();
};

}  // namespace zabo
