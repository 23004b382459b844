#pragma once

#include "mainform.h"
#include "program.h"
#include "shell/settingsstore.h"
#include "support/faketicks.h"
#include "support/memorystore.h"
#include "support/scriptedrandom.h"

#include <gtest/gtest.h>

#include <memory>

// The whole program as the process builds it, in English, over an in-memory store, with
// scripted random values and a tick counter that moves only when told; the main window shown.
class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    store.Put(kCommonSection, "tongue", "0");
    program = std::make_unique<Program>(store, &random, &ticks);
    form = &program->MainForm();
    form->show();
  }

  MemoryStore store;
  ScriptedRandom random;
  FakeTicks ticks;
  std::unique_ptr<Program> program;
  Tmainform* form = nullptr;
};
