#pragma once

#include "framework/behaviour_base.h"

/// The game: its state record and all its logic. The host calls `InitGame` on the first frame and
/// `UpdateGame` and `DrawGame` on every frame.
class Game : public Tessel::GameBase {
  public:
    using GameBase::GameBase;

  protected:
    void InitGame() override;
    void UpdateGame() override;
    void DrawGame() override;
};
