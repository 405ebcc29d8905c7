/*
 * Lets a test drive a story step by step by deciding when each stage operation ends. Operations
 * without a completion only log their line; the others, apart from Dark, go through Keep, which
 * logs first and then calls or queues the completion. Finish takes the oldest entry of one
 * operation name, so operations of the same name end in call order, while different names end in
 * the order the test picks. Names belong in `instant` before the operation is called, since a
 * completion already queued stays queued.
 */
#pragma once
// A story stage for tests: it writes down every operation as a line of text and keeps each
// completion until the test finishes it (or finishes at once the operations named instant).

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "lumeva/adventure/AdventureStage.h"

namespace Tarsk::Scenes::Adventure::Testing {

class RecordingStage : public IAdventureStage {
 public:
  // Lines in call order, instant operations included. Nothing here clears the list, so Called also
  // finds lines from much earlier in a test.
  std::vector<std::string> calls;
  // Holds bare operation names such as "LoadBg", not whole lines such as "LoadBg 12".
  std::set<std::string> instant;
  // Waiting completions by operation name, oldest first. Dark uses two keys, "DarkIn" and "Dark".
  std::map<std::string, std::vector<Done>> pending;
  // The onTalkEnd callbacks in call order. Finish does not reach them and nothing here removes
  // them, so a test calls them from this list itself.
  std::vector<Done> talkEnds;

  // Finishes the oldest waiting completion of the operation; false when none waits.
  bool Finish(const std::string& op) {
    auto it = pending.find(op);
    if (it == pending.end() || it->second.empty()) return false;
    // Copied out and erased before the call, because the completion may start the same operation
    // again and push into this very vector.
    Done d = it->second.front();
    it->second.erase(it->second.begin());
    d.Call();
    return true;
  }
  // Looks up with find, so asking about an operation that was never called gives 0 and adds no
  // entry.
  std::size_t Waiting(const std::string& op) const {
    auto it = pending.find(op);
    return it == pending.end() ? 0 : it->second.size();
  }
  // Matches the whole line, arguments included: after LoadBg("12"), Called("LoadBg 12") is true
  // and Called("LoadBg") is false.
  bool Called(const std::string& line) const { return std::find(calls.begin(), calls.end(), line) != calls.end(); }

  void Init() override { calls.push_back("Init"); }
  void End() override { calls.push_back("End"); }
  // std::to_string writes a float with six decimals, so 1.5 is logged as "SetTimeScale 1.500000".
  // Expected lines for scales, durations and seconds need the same form.
  void SetTimeScale(float scale) override { calls.push_back("SetTimeScale " + std::to_string(scale)); }
  void PreLoad(const AdvData& data, Done onComplete) override { Keep("PreLoad", "PreLoad", onComplete); }
  void LoadBg(const std::string& id, Done d) override { Keep("LoadBg", "LoadBg " + id, d); }
  // `reset` is not part of the line, so a test cannot tell the two cases apart; the same goes for
  // the flag of ShowStill.
  void ShowBackground(const std::string& id, bool reset, Done d) override { Keep("ShowBackground", "ShowBackground " + id, d); }
  void ResetBackground() override { calls.push_back("ResetBackground"); }
  void ScaleBackground(float scale, float duration, Done d) override {
    Keep("ScaleBackground", "ScaleBackground " + std::to_string(scale) + " " + std::to_string(duration), d);
  }
  void MoveBackground(const MoveBackgroundArgs& a, Done d) override { Keep("MoveBackground", "MoveBackground " + a.ToString(), d); }
  void LoadStill(const std::string& id, Done d) override { Keep("LoadStill", "LoadStill " + id, d); }
  void ShowStill(const std::string& id, bool, Done d) override { Keep("ShowStill", "ShowStill " + id, d); }
  void ResetStill() override { calls.push_back("ResetStill"); }
  void PlayMovie(std::uint32_t id, Done d) override { Keep("PlayMovie", "PlayMovie " + std::to_string(id), d); }
  void OpenMovieSkipDialog() override { calls.push_back("OpenMovieSkipDialog"); }
  // Enums are logged as their numbers: layer 0, type 1 and half a second give "Fade 0 1 0.500000".
  // The colour and the optional float are left out.
  void Fade(AdventureDefine::PRODUCTION_FADE_TYPE layer, AdventureDefine::PRODUCTION_TYPE prod, Engine::Color, float seconds,
            std::optional<float>, Done d) override {
    Keep("Fade", "Fade " + std::to_string(static_cast<int>(layer)) + " " + std::to_string(static_cast<int>(prod)) + " " +
                     std::to_string(seconds),
         d);
  }
  // Queues both completions without Keep, so `instant` has no effect here. A test finishes
  // "DarkIn" and "Dark" separately.
  void Dark(const DarkRecord& dark, Done onFadeInEnd, Done d) override {
    calls.push_back("Dark " + std::to_string(dark.StartTime));
    pending["DarkIn"].push_back(onFadeInEnd);
    pending["Dark"].push_back(d);
  }
  void PlayTelop(const std::string& name, const std::string& text, Done d) override { Keep("PlayTelop", "PlayTelop " + name, d); }
  void PlayFlash(const std::string& name, Done d) override { Keep("PlayFlash", "PlayFlash " + name, d); }
  // Only strength and duration reach the line; the direction is left out.
  void ShakeScreen(AdventureDefine::SHAKE_DIRECTION dir, float s, float dur, Done d) override {
    Keep("ShakeScreen", "ShakeScreen " + std::to_string(s) + " " + std::to_string(dur), d);
  }
  void ShowFilter(AdventureDefine::SCREEN_FILTER_TYPE layer, const std::string& name, Done d) override {
    Keep("ShowFilter", "ShowFilter " + std::to_string(static_cast<int>(layer)) + " " + name, d);
  }
  void HideFilter(AdventureDefine::SCREEN_FILTER_TYPE layer, const std::string& name, Done d) override {
    Keep("HideFilter", "HideFilter " + std::to_string(static_cast<int>(layer)) + " " + name, d);
  }
  void HideAllFilters(AdventureDefine::SCREEN_FILTER_TYPE layer, Done d) override {
    Keep("HideAllFilters", "HideAllFilters " + std::to_string(static_cast<int>(layer)), d);
  }
  void PlayLocation(const std::string& name, Done d) override { Keep("PlayLocation", "PlayLocation " + name, d); }
  void PlayTitle(const std::string& name, const std::string& number, Done d) override {
    Keep("PlayTitle", "PlayTitle " + name + " " + number, d);
  }
  void ShowCharacter(const ShowCharacterArgs& a, Done d) override { Keep("ShowCharacter", "ShowCharacter " + a.ToString(), d); }
  void ResetCharacter(const ShowCharacterArgs& a, Done d) override {
    Keep("ResetCharacter", "ResetCharacter " + std::to_string(a.BlockNo), d);
  }
  void ResetCharacterAll(Done d) override { Keep("ResetCharacterAll", "ResetCharacterAll", d); }
  void MoveCharacter(const MoveCharacterArgs& a, Done d) override { Keep("MoveCharacter", "MoveCharacter " + a.ToString(), d); }
  void PlayCharacterMotion(const PlayCharacterMotionArgs& a, Done d) override {
    Keep("PlayCharacterMotion", "PlayCharacterMotion " + a.ToString(), d);
  }
  void PlayCharacterFacial(const PlayCharacterFacialArgs& a, Done d) override {
    Keep("PlayCharacterFacial", "PlayCharacterFacial " + a.ToString(), d);
  }
  void ShakeCharacter(const ShakeCharacterArgs& a, Done d) override {
    Keep("ShakeCharacter", "ShakeCharacter " + std::to_string(a.BlockNo), d);
  }
  void MorphingCharacter(const MorphingCharacterArgs& a, Done d) override {
    Keep("MorphingCharacter", "MorphingCharacter " + std::to_string(a.Scale), d);
  }
  // Naming "Talk" in `instant` finishes only `d`; onTalkEnd is still just stored.
  void Talk(const TalkArgs& a, Done onTalkEnd, Done d) override {
    talkEnds.push_back(onTalkEnd);
    Keep("Talk", "Talk " + a.DispName + ": " + a.Text, d);
  }
  void SetNextTalk(const TalkArgs& a) override { calls.push_back("SetNextTalk " + a.Text); }
  void SetTextView(bool visible, Done d) override { Keep("SetTextView", std::string("SetTextView ") + (visible ? "on" : "off"), d); }
  void ShakeTalkWindow(const ShakeTalkWindowArgs& a, Done d) override { Keep("ShakeTalkWindow", "ShakeTalkWindow", d); }
  void StopVoice() override { calls.push_back("StopVoice"); }
  void SetQuick(bool isQuick) override { calls.push_back(std::string("SetQuick ") + (isQuick ? "on" : "off")); }
  void SetAuto(bool isAuto) override { calls.push_back(std::string("SetAuto ") + (isAuto ? "on" : "off")); }
  void FadeTalkPanel(bool in, Done d) override { Keep("FadeTalkPanel", std::string("FadeTalkPanel ") + (in ? "in" : "out"), d); }
  void SetLetterbox(bool visible) override { calls.push_back(std::string("SetLetterbox ") + (visible ? "on" : "off")); }

 private:
  // `op` is the key for `instant` and `pending`, while `line` is what Called compares. The line is
  // logged before the completion runs, so operations started by an instant completion appear after
  // the one that caused them.
  void Keep(const std::string& op, std::string line, Done d) {
    calls.push_back(std::move(line));
    if (instant.count(op) != 0) return d.Call();
    // An empty completion is not queued, so Waiting does not count it.
    if (d) pending[op].push_back(d);
  }
};

}  // namespace Tarsk::Scenes::Adventure::Testing
