/*
 * Sets up the movies, the scene objects and a player whose callbacks raise counters, so that a
 * test only loads, advances and compares. SetUp starts the audio engine before any scene object is
 * made, and TearDown stops it before the base fixture is torn down. A test starts a movie with
 * Load, moves sound and frames together with Advance, and reads started, ended and loaded.
 */
#pragma once
// Fixture of the background movie tests: a movie manager with one stored sample movie (id 1,
// 2 s of 20 frames), a row without a file (id 2), and a background movie player with its
// movie and filter.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioEngine.h"
#include "lumeva/live/views/BgMoviePlayer.h"
#include "tarsk/sound/MovieManager.h"

namespace Lumeva::Scenes::Live::Testing {

class BgMovieTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    ::Testing::EngineTest::SetUp();
    Engine::Audio::AudioEngine::Initialize({});
    const auto movies = root / "movies";
    std::filesystem::create_directories(movies / "Movie" / "Live");
    std::filesystem::copy_file(std::filesystem::path(LUMEVA_MOVIE_CONTENT) / "sample.webm",
                               movies / "Movie" / "Live" / "bg_1.webm");
    Tarsk::MovieManager::SetRoot(movies);
    // This deleter ignores the path it is given, so nothing is removed from disk through it.
    Tarsk::MovieManager::SetCacheDeleter([](const std::string&) {});
    Engine::SceneObject::Create("MovieManager")->AddComponent<Tarsk::MovieManager>();
    Frames(1);
    Tarsk::MovieManager::AddData(std::make_shared<Tarsk::MovieMstData_External>(1, "Movie/Live/", "bg_1", true));
    Tarsk::MovieManager::AddData(std::make_shared<Tarsk::MovieMstData_External>(2, "Movie/Live/", "missing"));
    auto* object = Engine::SceneObject::CreateUI("BgMovie");
    bg = object->AddComponent<BgMoviePlayer>();
    auto* movieObject = Engine::SceneObject::CreateUI("Movie");
    movieObject->transform()->SetParent(object->transform(), false);
    auto* filterObject = Engine::SceneObject::CreateUI("Filter");
    filterObject->transform()->SetParent(object->transform(), false);
    bg->SetForTesting(movieObject->AddComponent<Tarsk::MoviePlayer>(), filterObject->AddComponent<Engine::Image>());
    bg->OnMovieStart = [this] { ++started; };
    bg->OnMovieEnd = [this] { ++ended; };
  }
  void TearDown() override {
    Engine::Audio::AudioEngine::Finalize();
    ::Testing::EngineTest::TearDown();
  }
  void Load(std::uint32_t id, float duration = 0.0f, std::int64_t seek = 0) {
    loaded = 0;
    bg->Load(id, 1.0f, duration, seek, [this] { ++loaded; });
    // The wait is capped at five frames, so a load that does not call back leaves loaded at 0
    // instead of hanging the test.
    for (int i = 0; i < 5 && loaded == 0; ++i) Frames(1);
    Frames(1);
  }
  void Advance(int frames) {
    for (int i = 0; i < frames; ++i) {
      // Sound moves before the frame in each step: Advance(3) moves the audio engine by 3 x 800
      // and runs three frames.
      Engine::Audio::AudioEngine::Instance()->Advance(800);
      Frames(1);
    }
  }

  BgMoviePlayer* bg = nullptr;
  // Load resets only loaded; started and ended add up over the whole test.
  int started = 0, ended = 0, loaded = 0;
};

}  // namespace Lumeva::Scenes::Live::Testing
