#pragma once

#include <vector>

namespace zabo {

class MainManager;
class Random;

// Where a careful player lets go of the held fruit. For each of a row of aims across the reach of
// the held piece it estimates where the fruit comes to rest (on the highest piece under it, or
// on the floor) and weighs that landing: next to a fruit of its kind is best (the two merge), low
// in the box is better than high, and the red zone is to be kept clear. Pieces are taken as
// circles of their half-width; rolling off is not foreseen, which the scores of low landings
// forgive well enough.
class DropPlanner {
 public:
  struct Piece {
    float x = 0, y = 0, radius = 0;
    int kind = 0;
  };

  // The aim with the best landing for a fruit of `kind` and `radius`, within [-reach, reach];
  // equal landings are told apart by `random`.
  // With a `nextKind` above 0, each aim also counts how well the next fruit can follow it.
  static float BestAim(const std::vector<Piece>& pieces, int kind, float radius, float reach,
                       Random& random, int nextKind = 0, float nextRadius = 0, float nextReach = 0);
  // The same for the field as it stands: its held piece over its pieces.
  static float BestAim(const MainManager& field, Random& random);

  // How good a landing at `aim` is: higher is better.
  static float Score(const std::vector<Piece>& pieces, int kind, float radius, float aim);

 private:
  struct Landing {
    float x;  // where the fruit's centre comes to rest
    float restY;
    int under;  // index of the piece it rests on; -1: the floor
  };
  // Where the fruit first meets a piece (or the floor) straight under `x`.
  static Landing Land(const std::vector<Piece>& pieces, float radius, float x);
  static float ScoreAt(const std::vector<Piece>& pieces, int kind, float radius, float aim,
                       float restY, const Piece* under);
};

}  // namespace zabo
