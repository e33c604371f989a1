#pragma once

#include <string>
#include <vector>

#include "framework/behaviour_base.h"
#include "framework/game_loop.h"
#include "framework/ts_proxy.h"

namespace testing_support {

/// A game that writes down every hook the host calls, and how many entry steps it wants.
class RecordingGame : public Tessel::GameBase {
  public:
    using GameBase::GameBase;

    std::vector<std::string> calls;
    /// Entry steps that report "more to come" before the sequence ends; -1 keeps the default
    /// (an entry with no steps).
    int entrySteps = -1;
    int entryStepsRun = 0;

    Tessel::ITessel& services() { return ts(); }

  protected:
    void InitGame() override { calls.push_back("InitGame"); }
    void UpdateGame() override { calls.push_back("UpdateGame"); }
    void DrawGame() override { calls.push_back("DrawGame"); }
    void PauseGame() override { calls.push_back("PauseGame"); }
    void ResumeGame() override { calls.push_back("ResumeGame"); }
    Tessel::TsSequence Entry() override {
        calls.push_back("Entry");
        if (entrySteps < 0) return GameBase::Entry();
        return Tessel::TsSequence([this] {
            calls.push_back("Entry.MoveNext");
            return ++entryStepsRun <= entrySteps;
        });
    }
};

}  // namespace testing_support
