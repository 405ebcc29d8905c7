/*
 * Sends the player's own profile changes to the server and brings the user manager's copy into
 * line once they are accepted. A send builds its two ends with ProfileCallEnds, which takes the
 * input lock, and passes them to MngUserData. On success the stored value is compared with the
 * sent one and written only if it differs; after that the lock is released and the caller told. A
 * failure leaves the copy alone. Only comments go through the NG word check here, so a name must
 * be checked before SendName.
 */
#include "lumeva/profile/ProfileEdits.h"

#include "lumeva/profile/ProfileRules.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/platform/ngword/NgWord.h"
#include "tarsk/system/InputManager.h"

namespace Lumeva::Scenes::PlayerProfile {

using Tarsk::MngUserData;

namespace {

// Takes the input lock for one server call and hands out its two ends; whichever runs first
// releases the lock and reports, the other does nothing.
struct ProfileCallEnds {
  // The lock is taken here, before the request goes out, so the caller must pass both ends to a
  // call that runs one of them. Otherwise the input stays locked.
  static std::pair<System::Action<>, System::Action<Tarsk::RESULT_CODE>> Make(std::function<void()> onSuccess, ProfileEdits::Done done) {
    struct State {
      Tarsk::InputManager::LockPtr lock;
      bool ended = false;
    };
    auto state = std::make_shared<State>();
    state->lock = Tarsk::InputManager::Lock();
    auto end = [state, done](bool ok) {
      if (state->ended) return;
      // The flag is set before the lock and the callback are touched, so a second end arriving
      // from inside done is ignored too.
      state->ended = true;
      // Unlocking comes before done, so the callback can start another call or open a dialog
      // without this lock in its way.
      Tarsk::InputManager::Unlock(state->lock);
      if (done) done(ok);
    };
    return {System::Action<>([end, onSuccess] {
              // The manager is updated first, so done already reads the new value.
              if (onSuccess) onSuccess();
              end(true);
            }),
            System::Action<Tarsk::RESULT_CODE>([end](Tarsk::RESULT_CODE) { end(false); })};
  }
};

// The manager's user with one change made, for answers that do not bring the user back.
void ProfileApplyToUser(const std::function<void(Tarsk::ProtocolData::User&)>& change) {
  Tarsk::ProtocolData::User user = MngUserData::UserData().ToUserProtocolData();
  change(user);
  Tarsk::UserData data(user);
  // The titles are handed over in a call of their own, taken from the changed copy, so that a new
  // title list reaches the manager as well.
  data.SetTitleProtocolData(user.master_title_ids);
  MngUserData::UserData(std::move(data));
}

}  // namespace

void ProfileEdits::SendName(const std::string& name, const std::string& currentComment, Done done) {
  MngUserData::UserUpdateOption option;
  option.name = name;
  option.comment = currentComment;
  auto [ok, fail] = ProfileCallEnds::Make(
      [name] {
        // The answer may already have brought the new user, so the copy is rebuilt only when the
        // name still differs.
        if (MngUserData::UserName() != name) ProfileApplyToUser([&](auto& u) { u.name = name; });
      },
      std::move(done));
  MngUserData::SendUserUpdate(option, std::move(ok), std::move(fail));
}

bool ProfileEdits::CommentNeedsSave(const std::string& text) {
  if (text == MngUserData::Comment()) return false;
  // The placeholder shown for a player without a comment is not a comment of his.
  if (MngUserData::Comment().empty() && (text.empty() || text == Tarsk::TextMstTable::GetText("Profile_DefaultComment"))) return false;
  return true;
}

void ProfileEdits::SaveComment(const std::string& text, std::function<void(CommentResult)> done) {
  if (!CommentNeedsSave(text)) {
    if (done) done(CommentResult::Unchanged);
    return;
  }
  // Several callbacks can report the outcome, so they share one holder. The exchange empties it
  // before the call, and only the first report gets through.
  auto finish = std::make_shared<std::function<void(CommentResult)>>(std::move(done));
  auto report = [finish](CommentResult r) {
    if (*finish) std::exchange(*finish, nullptr)(r);
  };
  Tarsk::NgWord::NgWordCheck(
      text,
      System::Action<>([text, report] {
        MngUserData::UserUpdateOption option;
        option.comment = text;
        // The ends are made only after the text has passed the check, so a refused comment never
        // takes this lock.
        auto [ok, fail] = ProfileCallEnds::Make(
            [text] {
              if (MngUserData::Comment() != text) ProfileApplyToUser([&](auto& u) { u.comment = text; });
            },
            [report](bool accepted) { report(accepted ? CommentResult::Saved : CommentResult::Failed); });
        MngUserData::SendUserUpdate(option, std::move(ok), std::move(fail));
      }),
      System::Action<>([report] { report(CommentResult::Refused); }), System::Action<>([report] { report(CommentResult::Failed); }));
}

void ProfileEdits::SendBirthday(int month, int day, Done done) {
  const std::string birthday = BirthdayToSend(month, day);
  // A date that does not exist, such as 31 April, gives an empty string and ends here, before any
  // lock is taken.
  if (birthday.empty()) {
    if (done) done(false);
    return;
  }
  auto [ok, fail] = ProfileCallEnds::Make(
      [birthday] {
        if (MngUserData::Birthday() != birthday) ProfileApplyToUser([&](auto& u) { u.birthday = birthday; });
      },
      std::move(done));
  MngUserData::SendUserBirthdayUpdate(birthday, std::move(ok), std::move(fail));
}

std::vector<std::uint32_t> ProfileEdits::TitleIdsToSend(std::uint32_t mainTitleId, std::uint32_t subTitleId) {
  std::vector<std::uint32_t> ids;
  // The main title comes first: 5 and 7 give {5, 7}, 5 and 0 give {5}, and two zeros give an empty
  // list.
  for (const std::uint32_t id : {mainTitleId, subTitleId})
    if (id != 0) ids.push_back(id);
  return ids;
}

void ProfileEdits::SendMainTitle(std::uint32_t titleId, Done done) {
  // The request replaces the whole title list, so the current sub title is sent along to keep it.
  const std::vector<std::uint32_t> ids = TitleIdsToSend(titleId, MngUserData::SubTitleId());
  auto [ok, fail] = ProfileCallEnds::Make(
      [ids] {
        if (MngUserData::UserData().ToUserProtocolData().master_title_ids != ids) ProfileApplyToUser([&](auto& u) { u.master_title_ids = ids; });
      },
      std::move(done));
  MngUserData::SendSetTitles(ids, std::move(ok), std::move(fail));
}

void ProfileEdits::SendFavoriteCard(std::uint32_t cardId, bool evolved, Done done) {
  // Both the card and its look must match; the same card in the other look is still sent.
  if (cardId == MngUserData::FavoriteMasterCardId() && evolved == MngUserData::FavoriteCardEvolve()) {
    if (done) done(true);
    return;
  }
  auto [ok, fail] = ProfileCallEnds::Make(
      [cardId, evolved] {
        if (MngUserData::FavoriteMasterCardId() != cardId || MngUserData::FavoriteCardEvolve() != evolved)
          ProfileApplyToUser([&](auto& u) {
            u.favorite_master_card_id = cardId;
            u.favorite_card_evolve = evolved ? 1 : 0;
          });
      },
      std::move(done));
  MngUserData::SendSetFavoriteCard(cardId, evolved ? 1 : 0, std::move(ok), std::move(fail));
}

void ProfileEdits::SendOpenSettings(const std::vector<std::int32_t>& settings, Done done) {
  // There is no check for an unchanged list here, so the caller decides whether a send is needed.
  auto [ok, fail] = ProfileCallEnds::Make(
      [settings] {
        if (MngUserData::ProfileOpenList() != settings) ProfileApplyToUser([&](auto& u) { u.profile_settings = settings; });
      },
      std::move(done));
  MngUserData::SendProfileSettings(settings, std::move(ok), std::move(fail));
}

}  // namespace Lumeva::Scenes::PlayerProfile
