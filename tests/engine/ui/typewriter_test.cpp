/*
 * Plays lines through a Typewriter on the same object as its Text and advances them with fixed
 * steps. The handlers record each reported character with its index and count the completions, so
 * order, duplicates and omissions all show up in the recorded list.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "engine/ui/typewriter.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

class TypewriterTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto* go = GameObject::create("dialogue");
    text = go->addComponent<Text>();
    writer = go->addComponent<Typewriter>();
    writer->charactersPerSecond = 30;  // one character every other frame
    subs += writer->onCharacter.subscribe([this](int i, const std::string& c) { typed.push_back(std::to_string(i) + c); });
    subs += writer->onCompleted.subscribe([this] { ++completed; });
  }
  Text* text = nullptr;
  Typewriter* writer = nullptr;
  std::vector<std::string> typed;
  int completed = 0;
  // Declared last, so it is destroyed before the members its handlers write to.
  SubscriptionSet subs;
};

TEST_F(TypewriterTest, TypesCharactersInTimeSkippingTagsAndCompletesOnce) {
  // The tags take no time and no index, and é counts as one character despite its two UTF-8 bytes.
  // Three characters at two frames each need six steps.
  writer->play("<color=#FF0000>Hé</color>y");
  EXPECT_EQ(text->visibleCharacters, 0);
  step(2);
  EXPECT_EQ(typed, (std::vector<std::string>{"0H"}));
  EXPECT_EQ(text->visibleCharacters, 1);
  step(4);
  EXPECT_EQ(typed, (std::vector<std::string>{"0H", "1é", "2y"}));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(text->visibleCharacters, -1) << "all shown";
  EXPECT_FALSE(writer->isTyping());
  step(10);
  EXPECT_EQ(completed, 1);

  Time::setTimeScale(0);
  writer->play("Paused");
  step(10);
  EXPECT_EQ(writer->shown(), 0) << "game time stands still";
  // The switch works in the middle of a line, and the ten frames already spent paused are not made
  // up: two steps show one character.
  writer->useRealTime = true;
  step(2);
  EXPECT_EQ(writer->shown(), 1);
}

TEST_F(TypewriterTest, SkipShowsEverythingUnlessNotSkippable) {
  writer->skippable = false;
  writer->play("Long line");
  step(2);
  EXPECT_FALSE(writer->skip());
  EXPECT_TRUE(writer->isTyping());
  writer->skippable = true;
  EXPECT_TRUE(writer->skip());
  // Two steps typed the first of the nine characters; skip reports the other eight, the space
  // included, without repeating any.
  EXPECT_EQ(typed.size(), 9u) << "every character still reported";
  EXPECT_EQ(text->visibleCharacters, -1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(writer->skip()) << "nothing left to skip";
}

}  // namespace
