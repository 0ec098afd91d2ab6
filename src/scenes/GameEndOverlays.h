#pragma once

#include <initializer_list>

namespace zabo {

class AdMobInterstitial;
class Engine;
class GameFinishPresenter;
class MainManager;
class SceneObject;

// The overlays of a finished game in the play scene, all hidden at start: the game-finish panel,
// the result screen, the watch board and the reward dialog, linked to one another.
void BuildGameEndOverlays(Engine& engine, MainManager& field, GameFinishPresenter& finish,
                          AdMobInterstitial& interstitial);

// The field's own controls (its buttons, with the panels they open) leave the screen for the
// rest of the scene as `finish` opens: a restart or an item pressed behind the screens of a
// finished game, or on the watch board's bare field, would throw away a game whose reward is
// not paid yet. The next game is a new load of the scene, which brings them back. A null entry
// is skipped.
void PutAwayAtGameEnd(GameFinishPresenter& finish, std::initializer_list<SceneObject*> controls);

}  // namespace zabo
