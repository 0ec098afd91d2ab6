#pragma once

namespace zabo {

class AdMobInterstitial;
class Engine;
class GameFinishPresenter;
class MainManager;

// The overlays of a finished game in the play scene, all hidden at start: the game-finish panel,
// the result screen, the watch board and the reward dialog, linked to one another.
void BuildGameEndOverlays(Engine& engine, MainManager& field, GameFinishPresenter& finish,
                          AdMobInterstitial& interstitial);

}  // namespace zabo
