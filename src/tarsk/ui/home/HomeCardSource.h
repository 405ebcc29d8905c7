#pragma once
// The game state the home screen reads to pick the card its character stands for: the
// player's favourite card id, the saved show-favourite option, the main deck's cards and the
// owned cards. The game-state managers install the source; until then the player has no
// cards and the option is off.

#include <cstdint>
#include <memory>
#include <vector>

namespace Tarsk {

class CardData;

class IHomeCardSource {
 public:
  virtual ~IHomeCardSource() = default;
  // The user data's favourite card master id.
  virtual std::uint32_t FavoriteMasterCardId() const = 0;
  // The saved option to show the favourite character at home.
  virtual bool IsShowFavoriteChara() const = 0;
  // The main and support cards of the main deck slot in position order; an empty place is
  // null. Empty when there is no main deck.
  virtual std::vector<std::shared_ptr<CardData>> MainDeckCards() const = 0;
  // Every owned card in manager order.
  virtual const std::vector<std::shared_ptr<CardData>>& OwnedCards() const = 0;
};

namespace HomeCardSource {
void Set(std::shared_ptr<IHomeCardSource> source);
// The installed source, or none.
std::shared_ptr<IHomeCardSource> Get();
}  // namespace HomeCardSource

}  // namespace Tarsk
