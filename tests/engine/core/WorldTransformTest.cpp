/*
 * Checks how world positions and scales follow from local values down a three-level chain, and how
 * setting a world position is solved back into a local one. On each axis the world position is the
 * parent's world position plus its world scale times the local position; nothing here is rotated.
 */
#include "engine/core/GameObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/VectorNear.h"

namespace rovane {
namespace {

// root (1, 2) scaled (2, 2, 1) > board at local (1, 0) scaled (3, 1, 1) > piece at local (1, 1)
// scaled (0.5, 1, 1): the board sits at (3, 2) with world scale (6, 2, 1), the piece at (9, 4).
class WorldTransformTest : public testing::Test {
 protected:
  WorldTransformTest() {
    root.transform().localPosition = {1.0f, 2.0f, 0.0f};
    root.transform().localScale = {2.0f, 2.0f, 1.0f};
    board.transform().localPosition = {1.0f, 0.0f, 0.0f};
    board.transform().localScale = {3.0f, 1.0f, 1.0f};
    piece.transform().localPosition = {1.0f, 1.0f, 0.0f};
    piece.transform().localScale = {0.5f, 1.0f, 1.0f};
  }

  // Must stay first: members initialize in declaration order, and the objects below are created in
  // this runtime.
  Runtime runtime;
  GameObject& root = runtime.activeScene().CreateObject("root");
  GameObject& board = runtime.activeScene().CreateObject("board", &root);
  GameObject& piece = runtime.activeScene().CreateObject("piece", &board);
};

TEST_F(WorldTransformTest, WorldPositionAndScaleComposeDownTheParentChain) {
  EXPECT_THAT(root.position(), VectorNear(Vector3{1.0f, 2.0f, 0.0f}));
  EXPECT_THAT(board.position(), VectorNear(Vector3{3.0f, 2.0f, 0.0f}));
  EXPECT_THAT(piece.position(), VectorNear(Vector3{9.0f, 4.0f, 0.0f}));
  EXPECT_THAT(board.lossyScale(), VectorNear(Vector3{6.0f, 2.0f, 1.0f}));
  EXPECT_THAT(piece.lossyScale(), VectorNear(Vector3{3.0f, 2.0f, 1.0f}));
}

TEST_F(WorldTransformTest, SetPositionSolvesTheLocalPositionUnderScaledParents) {
  piece.SetPosition({0.0f, 0.0f, 5.0f});
  EXPECT_THAT(piece.position(), VectorNear(Vector3{0.0f, 0.0f, 5.0f}));
  // Undoes the board's placement: (0 - 3) / 6 = -0.5 and (0 - 2) / 2 = -1.
  EXPECT_THAT(piece.transform().localPosition, VectorNear(Vector3{-0.5f, -1.0f, 5.0f}));

  // Without a parent the value is stored as given. The board moves to (-2, 3), which puts the
  // piece at -2 + 6 * -0.5 = -5 and 3 + 2 * -1 = 1.
  root.SetPosition({-4.0f, 3.0f, 0.0f});
  EXPECT_EQ(root.transform().localPosition, (Vector3{-4.0f, 3.0f, 0.0f}));
  // Children follow their parent.
  EXPECT_THAT(piece.position(), VectorNear(Vector3{-5.0f, 1.0f, 5.0f}));
}

TEST_F(WorldTransformTest, ReparentingKeepsLocalValuesSoTheWorldPositionChanges) {
  piece.SetParent(&root);
  // Local (1, 1) now goes through the root alone: 1 + 2 * 1 = 3 and 2 + 2 * 1 = 4.
  EXPECT_THAT(piece.position(), VectorNear(Vector3{3.0f, 4.0f, 0.0f}));
  piece.SetParent(nullptr);
  EXPECT_THAT(piece.position(), VectorNear(Vector3{1.0f, 1.0f, 0.0f}));
}

TEST_F(WorldTransformTest, ACollapsedParentStillGivesAFiniteLocalPosition) {
  board.transform().localScale = {0.0f, 1.0f, 1.0f};
  piece.SetPosition({7.0f, 7.0f, 0.0f});
  // With a world x scale of 0, any local x lands on the board's x of 3, so 7 is out of reach and 0
  // stands in for a division by zero. The y axis is still solved: (7 - 2) / 2 = 2.5.
  EXPECT_EQ(piece.transform().localPosition.x, 0.0f);
  EXPECT_THAT(piece.position(), VectorNear(Vector3{3.0f, 7.0f, 0.0f}));
}

}  // namespace
}  // namespace rovane
