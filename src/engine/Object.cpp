/*
 * Keeps every engine object in a slot table and decides when each is deleted. Adopt, or Reserve
 * followed by Fill, puts an object into a slot, and Release or Clear takes it out and raises the
 * slot's generation. Destroy only queues an id; ProcessPendingDestroys later hands the queue to
 * DestroyImmediate. The table is a global vector, with the free list, counters and queue beside it
 * in DBState.
 */
#include "engine/Object.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/Lifecycle.h"
#include "engine/SceneObject.h"
#include "system/Statics.h"

namespace Engine {

namespace {

using detail::ObjectSlot;

struct DBState {
  std::vector<std::uint32_t> freeList;
  std::size_t live = 0;
  std::int64_t nextInstanceId = 0;
  // Ids rather than pointers, so an object that goes away before its turn resolves to null instead
  // of dangling.
  std::vector<ObjectId> pendingDestroys;
};

DBState& DB() {
  static DBState state;
  return state;
}

std::vector<ObjectSlot>& Slots() { return detail::g_ObjectSlots; }

// Prefers the most recently freed slot, whose generation was already raised. The slot's object
// stays null until Fill, so a reserved id does not resolve yet.
ObjectId TakeSlot() {
  auto& db = DB();
  auto& slots = Slots();
  std::uint32_t index;
  if (!db.freeList.empty()) {
    index = db.freeList.back();
    db.freeList.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots.size());
    // Growing the table can move it, so a reference to an ObjectSlot must not be held across a
    // call that may create objects.
    slots.emplace_back();
  }
  return {index, slots[index].generation};
}

// Skips 0 on wrap-around, because generation 0 means no object.
std::uint32_t NextGeneration(std::uint32_t g) { return g == UINT32_MAX ? 1 : g + 1; }

System::StaticReset s_objectReset([] { ObjectDB::Clear(); });

}  // namespace

namespace detail {
thread_local CloneContext* t_CloneContext = nullptr;
}

EngineObject* ObjectDB::Adopt(std::unique_ptr<EngineObject> object) {
  const ObjectId id = TakeSlot();
  EngineObject* raw = object.get();
  Fill(id, std::move(object));
  return raw;
}

ObjectId ObjectDB::Reserve() { return TakeSlot(); }

void ObjectDB::Fill(ObjectId id, std::unique_ptr<EngineObject> object) {
  auto& db = DB();
  // at() throws on an index outside the table while the unique_ptr still owns the object, so
  // nothing leaks.
  ObjectSlot& slot = Slots().at(id.index);
  object->m_Id = id;
  object->m_InstanceId = ++db.nextInstanceId;
  slot.object = object.release();
  ++db.live;
}

void ObjectDB::Release(ObjectId id) {
  auto& db = DB();
  auto& slots = Slots();
  // Empty, out-of-range and stale ids are ignored, which makes a second Release of the same id
  // harmless.
  if (id.generation == 0 || id.index >= slots.size()) return;
  ObjectSlot& slot = slots[id.index];
  if (slot.generation != id.generation) return;
  std::unique_ptr<EngineObject> doomed(slot.object);
  slot.object = nullptr;
  // A slot that was reserved but never filled holds no object and was never counted.
  if (doomed) --db.live;
  // Raise the generation first: the object's destructor already sees itself as gone.
  slot.generation = NextGeneration(slot.generation);
  db.freeList.push_back(id.index);
  // Deletion comes last because the destructor may call back into the database and even reuse this
  // slot.
  doomed.reset();
}

std::size_t ObjectDB::LiveCount() noexcept { return DB().live; }

void ObjectDB::Clear() {
  auto& db = DB();
  Lifecycle::Reset();
  auto& slots = Slots();
  std::vector<std::unique_ptr<EngineObject>> doomed;
  db = DBState{};
  // Keep generations rising across clears so old ids never match a new object.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].object != nullptr) doomed.emplace_back(slots[i].object);
    slots[i].object = nullptr;
    slots[i].generation = NextGeneration(slots[i].generation);
    // Pushed from the highest index down, so that TakeSlot, which pops from the back, hands out
    // slot 0 first.
    db.freeList.push_back(static_cast<std::uint32_t>(slots.size() - 1 - i));
  }
  doomed.clear();  // destructors run after the database no longer knows the objects
}

void Object::Destroy(EngineObject* object) {
  if (!IsAlive(object) || object->m_DestroyPending) return;
  object->m_DestroyPending = true;
  DB().pendingDestroys.push_back(object->WeakId());
}

void Object::DestroyImmediate(EngineObject* object) {
  if (!IsAlive(object)) return;
  if (auto* so = dynamic_cast<SceneObject*>(object)) {
    Lifecycle::DestroyObjectNow(so);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    Lifecycle::DestroyComponentNow(c);
  } else {
    // Runs while the object still resolves, so references to it work inside DoDestroy.
    object->DoDestroy();
    ObjectDB::Release(object->WeakId());
  }
}

void Object::DontDestroyOnLoad(EngineObject* object) {
  if (!IsAlive(object)) return;
  SceneObject* so = dynamic_cast<SceneObject*>(object);
  if (so == nullptr)
    if (auto* c = dynamic_cast<Component*>(object)) so = c->sceneObject();
  if (so == nullptr) {
    object->m_KeepAcrossLoads = true;
    return;
  }
  // The flag goes on the root, so marking any child marks its whole tree.
  Transform* root = so->transform()->root();
  root->sceneObject()->m_KeepAcrossLoads = true;
}

void Object::ProcessPendingDestroys() {
  auto& pending = DB().pendingDestroys;
  // Destroys requested by OnDestroy callbacks are carried out in the same pass.
  while (!pending.empty()) {
    std::vector<ObjectId> batch;
    // Emptying the queue first lets callbacks add new requests without disturbing the loop over
    // batch; the outer loop picks those up.
    batch.swap(pending);
    for (ObjectId id : batch) DestroyImmediate(ObjectDB::Resolve(id));
  }
}

}  // namespace Engine
