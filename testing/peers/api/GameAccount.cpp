// Start-up, login, the player's account and profile, tutorial progress, predecessor titles,
// refund balance and reports.
#include <algorithm>
#include <cctype>

#include "peers/api/GameHandlers.h"

namespace Testing::Game {
namespace {

bool IsBirthday(const std::string& text) {
  if (text.size() != 4 || !std::all_of(text.begin(), text.end(), [](unsigned char ch) { return std::isdigit(ch); }))
    return false;
  const int month = std::stoi(text.substr(0, 2));
  const int day = std::stoi(text.substr(2, 2));
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

void RequireHeldMasterCard(const UserState& me, std::uint32_t masterCardId) {
  if (masterCardId != 0 && std::none_of(me.cards.begin(), me.cards.end(), [&](const PD::Card& card) {
        return card.master_card_id == masterCardId;
      }))
    throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "card " + std::to_string(masterCardId) + " is not held");
}

// Sets `field` unless the request left it empty (0).
template <class T>
void Keep(T& field, const T& value) {
  if (value != T{}) field = value;
}

template <class Out>
Out MigrationAnswer(Context& c, bool& done, const std::string& id, const std::string& password) {
  // There are no predecessor accounts to check against: any non-empty pair is taken, once.
  if (id.empty() || password.empty()) throw GameError(RESULT_CODE::ERROR_MIGRATE_WRONG_PARAM, "empty user id or password");
  if (done) throw GameError(RESULT_CODE::ERROR_MIGRATE_ALREADY_COMPLETED, "already linked");
  done = true;
  Out out;
  out.user = c.me.user;
  out.gift_list = OpenGifts(c.me);
  return out;
}

}  // namespace

void AddAccountCalls(Handlers& h) {
  ON(Start) {
    c.me.user.last_login_time = c.now;
    Tarsk::RecvStartRData out;
    out.asset_hash = c.world.assetHash;
    out.token = std::to_string(c.me.user.id) + "-" + std::to_string(c.now);
    return out;
  });
  ON(AssetHashGet) {
    Tarsk::RecvAssetHashGetRData out;
    out.asset_hash = c.world.assetHash;
    return out;
  });
  ON(DummyLogin) {
    if (in.uuid.empty()) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "an empty uuid");
    auto [it, added] = c.world.uuids.try_emplace(in.uuid, c.world.nextUserId);
    if (added) {
      ++c.world.nextUserId;
      c.world.users.emplace(it->second, NewUser(c.world, it->second, c.now));
    }
    Tarsk::RecvDummyLoginRData out;
    out.user_id = it->second;
    return out;
  });
  // Pushes everything: each key comes from the caller's state.
  ON(UserGet) {
    return Tarsk::RecvUserGetRData{};
  });
  ON(UserGetLocal) { return Tarsk::RecvUserGetLocalRData{}; });
  ON(UserInitialize) {
    c.me.favoriteCharacterId = in.master_character_id;
    if (in.master_character_id != 0 &&
        std::none_of(c.me.characters.begin(), c.me.characters.end(),
                     [&](const PD::Character& ch) { return ch.master_character_id == in.master_character_id; }))
      c.me.characters.push_back({in.master_character_id, 0, 0});
    // The made user's favourite card (what tells a made user): the first held card of the
    // member, else the first held card.
    if (c.me.user.favorite_master_card_id == 0) {
      const auto& cards = c.master().cards;
      const auto ofMember = std::find_if(c.me.cards.begin(), c.me.cards.end(), [&](const PD::Card& card) {
        const auto row = cards.find(card.master_card_id);
        return row != cards.end() && row->second.characterId == in.master_character_id;
      });
      if (ofMember != c.me.cards.end()) c.me.user.favorite_master_card_id = ofMember->master_card_id;
      else if (!c.me.cards.empty()) c.me.user.favorite_master_card_id = c.me.cards.front().master_card_id;
    }
    // The made user's first home: its favourite card in the first room, in the first slot.
    if (c.me.presets.empty() && c.me.user.favorite_master_card_id != 0) {
      PD::PresetData first;
      first.slot = 1;
      first.master_preset_background_id = c.master().backgroundIds.empty() ? 0 : c.master().backgroundIds.front();
      first.master_card_id = c.me.user.favorite_master_card_id;
      c.me.presets.push_back(first);
    }
    return Tarsk::RecvUserInitializeRData{};
  });
  ON(UserDetail) {
    Tarsk::RecvUserDetailRData out;
    out.user_detail_list.emplace();
    for (const auto id : in.user_ids)
      if (const auto it = c.world.users.find(id); it != c.world.users.end()) out.user_detail_list->push_back(DetailOf(it->second));
    return out;
  });
  ON(UserMigration) {
    const UserState& other = FindUser(c.world, in.user_id);
    Tarsk::RecvUserMigrationRData out;
    out.user_name = other.user.name;
    out.user_rank = other.user.level;
    return out;
  });
  ON(UserUpdate) {
    RequireHeldMasterCard(c.me, in.favorite_master_card_id);
    Keep(c.me.user.name, in.name);
    Keep(c.me.user.comment, in.comment);
    Keep(c.me.user.favorite_master_card_id, in.favorite_master_card_id);
    Keep(c.me.user.guest_smile_master_card_id, in.guest_smile_master_card_id);
    Keep(c.me.user.guest_pure_master_card_id, in.guest_pure_master_card_id);
    Keep(c.me.user.guest_cool_master_card_id, in.guest_cool_master_card_id);
    return Tarsk::RecvUserUpdateRData{};
  });
  ON(UserUpdateMainDeckSlot) {
    // Only a full deck can be the main deck.
    const auto full = [&](const PD::Deck& d) {
      return d.slot == in.main_deck_slot && d.main_card_ids.size() == 9 && std::count(d.main_card_ids.begin(), d.main_card_ids.end(), 0u) == 0;
    };
    if (std::none_of(c.me.decks.begin(), c.me.decks.end(), full))
      throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "no full deck in slot " + std::to_string(in.main_deck_slot));
    c.me.user.main_deck_slot = in.main_deck_slot;
    return Tarsk::RecvUserUpdateMainDeckSlotRData{};
  });
  ON(UserUpdateFavoriteMasterCardId) {
    RequireHeldMasterCard(c.me, in.favorite_master_card_id);
    c.me.user.favorite_master_card_id = in.favorite_master_card_id;
    c.me.user.favorite_card_evolve = in.favorite_card_evolve;
    return Tarsk::RecvUserUpdateFavoriteMasterCardIdRData{};
  });
  ON(UserUpdateProfileSettings) {
    if (std::any_of(in.profile_settings.begin(), in.profile_settings.end(), [](std::int32_t v) { return v < 1 || v > 7; }))
      throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "a profile item outside 1 to 7");
    c.me.user.profile_settings = in.profile_settings;
    return Tarsk::RecvUserUpdateProfileSettingsRData{};
  });
  ON(UserUpdateBirthday) {
    if (!IsBirthday(in.birthday)) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "the birthday is not MMdd");
    c.me.user.birthday = in.birthday;
    return Tarsk::RecvUserUpdateBirthdayRData{};
  });
  ON(UserUpdateFavoriteMasterCharacterId) {
    c.me.favoriteCharacterId = in.favorite_master_character_id;
    return Tarsk::RecvUserUpdateFavoriteMasterCharacterIdRData{};
  });
  ON(UserUpdateFavoriteMasterGroupId) {
    c.me.favoriteGroupId = in.favorite_master_group_id;
    return Tarsk::RecvUserUpdateFavoriteMasterGroupIdRData{};
  });
  ON(UserUpdateTitleIds) {
    for (const auto id : in.master_title_ids)
      if (std::find(c.me.titleIds.begin(), c.me.titleIds.end(), id) == c.me.titleIds.end())
        throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "title " + std::to_string(id) + " is not held");
    c.me.user.master_title_ids = in.master_title_ids;
    return Tarsk::RecvUserUpdateTitleIdsRData{};
  });
  ON(TutorialUserUpdateName) {
    if (in.name.empty()) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "an empty name");
    c.me.user.name = in.name;
    return Tarsk::RecvTutorialUserUpdateNameRData{};
  });
  ON(TutorialStep) {
    if (in.step < 0) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "a negative step");
    c.me.tutorialStep = static_cast<std::uint32_t>(in.step);
    return Tarsk::RecvTutorialStepRData{};
  });
  ON(Migrate) {
    auto out = MigrationAnswer<Tarsk::RecvMigrateRData>(c, c.me.migrated, in.zol_user_id, in.password);
    // The account now carries the predecessor's user id (its digits; 1 for an id without any).
    std::uint64_t zolUserId = 0;
    for (const char ch : in.zol_user_id)
      if (ch >= '0' && ch <= '9' && zolUserId < 100000000000000000ull) zolUserId = zolUserId * 10 + static_cast<std::uint64_t>(ch - '0');
    c.me.user.zol_user_id = zolUserId != 0 ? zolUserId : 1;
    out.user = c.me.user;
    out.zol_migrate_status = 1;
    return out;
  });
  ON(AlbumHome) {
    Tarsk::RecvAlbumHomeRData out;
    out.cards.emplace();
    for (const auto& card : c.me.cards)
      if (std::none_of(out.cards->begin(), out.cards->end(),
                       [&](const PD::AlbumCardData& a) { return a.master_card_id == card.master_card_id; }))
        out.cards->push_back({card.master_card_id, static_cast<std::uint8_t>(card.evolve.empty() ? 0 : 1), 0});
    return out;
  });
  // The second predecessor title answers its refusals as statuses (0 aligned, 1 failed,
  // 3 already aligned), not as result codes.
  ON(QxMigrate) {
    Tarsk::RecvQxMigrateRData out;
    out.lock_remain_time = 0;
    if (in.qx_user_id.empty() || in.password.empty()) {
      out.qx_migrate_status = 1;
    } else if (c.me.qxMigrated) {
      out.qx_migrate_status = 3;
    } else {
      c.me.qxMigrated = true;
      out.qx_migrate_status = 0;
      out.user = c.me.user;
      out.gift_list = OpenGifts(c.me);
    }
    return out;
  });
  ON(RefundBalance) {
    Tarsk::RecvRefundBalanceRData out;
    out.balance_charge_gem = std::to_string(c.me.gem.charge);
    out.balance_free_gem = std::to_string(c.me.gem.free);
    out.balance_total_gem = std::to_string(c.me.gem.total);
    out.payback_code = "PB" + std::to_string(c.me.user.id);
    return out;
  });
  ON(AnalysisMovie) { return Tarsk::RecvAnalysisMovieRData{}; });
  // Answers with the result code it is sent: a way to see the client's handling of any code.
  ON(DebugError) {
    if (in.code != 0) throw GameError(static_cast<RESULT_CODE>(in.code), "the code asked for");
    return Tarsk::RecvDebugErrorRData{};
  });
}

}  // namespace Testing::Game
