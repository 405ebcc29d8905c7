#include "engine/Object.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/Lifecycle.h"
#include "engine/SceneObject.h"
#include "system/Statics.h"

namespace Engine {

namespace {

struct Slot {
  std::unique_ptr<EngineObject> object;
  std::uint32_t generation = 1;
  bool reserved = false;
};

struct DBState {
  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeList;
  std::size_t live = 0;
  int nextInstanceId = 0;
  std::vector<ObjectId> pendingDestroys;
};

DBState& DB() {
  static DBState state;
  return state;
}

ObjectId TakeSlot() {
  auto& db = DB();
  std::uint32_t index;
  if (!db.freeList.empty()) {
    index = db.freeList.back();
    db.freeList.pop_back();
  } else {
    index = static_cast<std::uint32_t>(db.slots.size());
    db.slots.emplace_back();
  }
  return {index, db.slots[index].generation};
}

System::StaticReset s_reset([] { ObjectDB::Clear(); });

}  // namespace

namespace detail {
thread_local CloneContext* t_CloneContext = nullptr;
}

EngineObject* ObjectDB::Adopt(std::unique_ptr<EngineObject> object) {
  const ObjectId id = TakeSlot();
  Fill(id, std::move(object));
  return DB().slots[id.index].object.get();
}

ObjectId ObjectDB::Reserve() {
  const ObjectId id = TakeSlot();
  DB().slots[id.index].reserved = true;
  return id;
}

void ObjectDB::Fill(ObjectId id, std::unique_ptr<EngineObject> object) {
  auto& db = DB();
  Slot& slot = db.slots.at(id.index);
  object->m_Id = id;
  object->m_InstanceId = ++db.nextInstanceId;
  slot.object = std::move(object);
  slot.reserved = false;
  ++db.live;
}

EngineObject* ObjectDB::Resolve(ObjectId id) noexcept {
  auto& db = DB();
  if (id.generation == 0 || id.index >= db.slots.size()) return nullptr;
  const Slot& slot = db.slots[id.index];
  return slot.generation == id.generation ? slot.object.get() : nullptr;
}

void ObjectDB::Release(ObjectId id) {
  auto& db = DB();
  if (id.generation == 0 || id.index >= db.slots.size()) return;
  Slot& slot = db.slots[id.index];
  if (slot.generation != id.generation) return;
  std::unique_ptr<EngineObject> doomed = std::move(slot.object);
  if (doomed) --db.live;
  slot.reserved = false;
  // Raise the generation first: the object's destructor already sees itself as gone.
  slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
  db.freeList.push_back(id.index);
  doomed.reset();
}

std::size_t ObjectDB::LiveCount() noexcept { return DB().live; }

void ObjectDB::Clear() {
  auto& db = DB();
  Lifecycle::Reset();
  std::vector<Slot> slots = std::move(db.slots);
  db = DBState{};
  // Keep generations rising across clears so old ids never match a new object.
  db.slots.resize(slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) {
    db.slots[i].generation = slots[i].generation == UINT32_MAX ? 1 : slots[i].generation + 1;
    db.freeList.push_back(static_cast<std::uint32_t>(slots.size() - 1 - i));
  }
  slots.clear();  // destructors run after the database no longer knows the objects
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
  Transform* root = so->transform()->root();
  root->sceneObject()->m_KeepAcrossLoads = true;
}

void Object::ProcessPendingDestroys() {
  auto& pending = DB().pendingDestroys;
  // Destroys requested by OnDestroy callbacks are carried out in the same pass.
  while (!pending.empty()) {
    std::vector<ObjectId> batch;
    batch.swap(pending);
    for (ObjectId id : batch) DestroyImmediate(ObjectDB::Resolve(id));
  }
}

}  // namespace Engine
