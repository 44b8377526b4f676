#pragma once
// Object pools: inactive copies of a template kept under a holder object and handed out again instead
// of made anew. T_Pool pools one template; T_PoolList pools several, each described by a T_PoolHelper
// and found by a key. Copies are reused first in, first out; nothing checks whether a copy handed
// back is already listed, so one handed back twice is listed twice.

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_types.h"
#include "engine/core/fields.h"
#include "engine/core/lifetime.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"

namespace Master::PoolUtils {

namespace detail {
/// Makes a copy of the template's object and returns the copy's T, placed under `parent`.
template <class T>
T* CopyOf(T* prefab, engine::Object* parent) {
  if (!prefab) throw std::runtime_error("pool: the template is missing");
  return engine::Instantiate(*prefab, parent);
}
}  // namespace detail

template <class T>
class T_Pool : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("prefab", prefab)("initPrefab", initPrefab); }
  engine::Object* PoolOn() const { return poolOn.Get(); }

  /// Makes the holder "PoolOn_<T>" under parentTF, once.
  void Init(engine::Object* parentTF) {
    if (poolOn.Get()) return;
    engine::Object* holder = GetScene().CreateObject("PoolOn_" + engine::ComponentTypes::Of<T>().name, parentTF);
    holder->SetActive(true);
    poolOn.Reset(holder);
    listPool.clear();
  }

  /// The oldest listed copy (moved under a live parent), or a new one under parent or the holder.
  T* GetPoolObject(engine::Object* parent) {
    if (!listPool.empty()) {
      T* copy = listPool.front().Get();
      listPool.erase(listPool.begin());
      if (!copy) throw engine::DeadReference("pool: a listed copy was destroyed elsewhere");
      if (parent && parent->IsAlive()) copy->Obj().SetParent(parent);
      copy->Obj().SetActive(true);
      return copy;
    }
    T* copy = detail::CopyOf(prefab.Get(), parent && parent->IsAlive() ? parent : poolOn.Get());
    copy->Obj().SetActive(true);
    return copy;
  }

  void Remove(T* t) {
    t->Obj().SetActive(false);
    listPool.emplace_back(t);
  }
  /// Deactivates it, moves it under tf (to the top of the hierarchy when null) and lists it.
  void Remove(T* t, engine::Object* tf) {
    t->Obj().SetActive(false);
    t->Obj().SetParent(tf);
    listPool.emplace_back(t);
  }

  /// Tops the list up to initPrefab copies; with isResetDefault, destroys the oldest beyond it. Entries
  /// destroyed elsewhere are dropped in every case.
  void ResetPool(bool isResetDefault) {
    const int ready = initPrefab;
    const int count = static_cast<int>(listPool.size());
    if (count < ready) {
      for (int i = count; i < ready; ++i) Remove(detail::CopyOf(prefab.Get(), poolOn.Get()));
    } else if (isResetDefault) {
      for (int i = 0; i < count - ready; ++i) {
        if (T* copy = listPool.front().Get()) GetScene().Destroy(&copy->Obj());
        listPool.erase(listPool.begin());
      }
    }
    std::erase_if(listPool, [](const engine::Ref<T>& entry) { return !entry.Get() || !entry->IsAlive(); });
  }

  engine::Ref<T> prefab;
  int initPrefab = 0;
  std::vector<engine::Ref<T>> listPool;  // inactive copies, oldest first

 private:
  engine::Ref<engine::Object> poolOn;
};

/// One template of a T_PoolList.
template <class T, class K>
class T_PoolHelper {
 public:
  void Describe(engine::Fields& fields) {
    fields("prefab", prefab)("_resourcePath", _resourcePath)("namePrefabs", namePrefabs)("initValue", initValue);
    fields("hasResetDefault", hasResetDefault);
  }
  /// The template, loaded from _resourcePath on first use.
  T* Prefab() {
    if (!prefab.Get() && !_resourcePath.empty()) {
      loaded = engine::Assets::Load<engine::Template>(_resourcePath);
      // Templates never run, so every copy made from one starts as the template was written.
      if (loaded && loaded->Root()) prefab.Reset(loaded->Root()->template GetComponent<T>());
    }
    return prefab.Get();
  }
  void Init(engine::Object* holder) {
    poolOn.Reset(holder);
    listPool.clear();
  }
  const K& NamePrefabs() const { return namePrefabs; }
  int InitValue() const { return initValue; }
  bool HasResetDefault() const { return hasResetDefault; }
  engine::Object* PoolOn() const { return poolOn.Get(); }
  std::vector<engine::Ref<T>>& ListPool() { return listPool; }

  engine::Ref<T> prefab;
  std::string _resourcePath;
  K namePrefabs{};
  int initValue = 0;
  bool hasResetDefault = true;

 private:
  std::shared_ptr<engine::Template> loaded;
  engine::Ref<engine::Object> poolOn;
  std::vector<engine::Ref<T>> listPool;
};

template <class T, class K>
class T_PoolList : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("prefabs", prefabs); }
  engine::Object* PoolHold() const { return poolHold.Get(); }

  /// Makes the holder once, then rebuilds the key map: with a repeated key the first entry wins.
  void Init(engine::Object* parentTF) {
    if (!poolHold.Get()) {
      engine::Object* holder = GetScene().CreateObject("List_PoolOn_" + engine::ComponentTypes::Of<T>().name, parentTF);
      holder->SetActive(true);
      poolHold.Reset(holder);
    }
    dictionaryPool.clear();
    for (T_PoolHelper<T, K>& entry : prefabs) {
      auto [it, added] = dictionaryPool.emplace(entry.NamePrefabs(), &entry);
      (void)added;
      it->second->Init(poolHold.Get());
    }
  }

  /// As T_Pool's, on the entry of `name`; a key that Init did not register throws std::out_of_range.
  T* GetPoolObject(const K& name, engine::Object* parent) {
    T_PoolHelper<T, K>& entry = *dictionaryPool.at(name);
    auto& list = entry.ListPool();
    if (!list.empty()) {
      T* copy = list.front().Get();
      list.erase(list.begin());
      if (!copy) throw engine::DeadReference("pool: a listed copy was destroyed elsewhere");
      if (parent && parent->IsAlive()) copy->Obj().SetParent(parent);
      copy->Obj().SetActive(true);
      return copy;
    }
    T* copy = detail::CopyOf(entry.Prefab(), parent && parent->IsAlive() ? parent : entry.PoolOn());
    copy->Obj().SetActive(true);
    return copy;
  }

  void Remove(const K& name, T* t, engine::Object* parent) {
    if (parent) t->Obj().SetParent(parent);
    t->Obj().SetActive(false);
    dictionaryPool.at(name)->ListPool().emplace_back(t);
  }

  void ResetPool(const K& name, bool isResetDefault) {
    auto found = dictionaryPool.find(name);
    if (found == dictionaryPool.end()) return;
    T_PoolHelper<T, K>& entry = *found->second;
    int ready = 0;
    for (T_PoolHelper<T, K>& p : prefabs) {
      if (p.NamePrefabs() == name) {
        ready = p.InitValue();
        break;
      }
    }
    auto& list = entry.ListPool();
    const int count = static_cast<int>(list.size());
    if (count < ready) {
      for (int i = count; i < ready; ++i) Remove(name, detail::CopyOf(entry.Prefab(), entry.PoolOn()), nullptr);
    } else if (isResetDefault && entry.HasResetDefault()) {
      for (int i = 0; i < count - ready; ++i) {
        if (T* copy = list.front().Get()) GetScene().Destroy(&copy->Obj());
        list.erase(list.begin());
      }
    }
    std::erase_if(list, [](const engine::Ref<T>& e) { return !e.Get() || !e->IsAlive(); });
  }

  void ResetPool(bool isResetDefault) {
    std::vector<K> keys;
    for (const auto& [key, entry] : dictionaryPool) keys.push_back(key);
    for (const K& key : keys) ResetPool(key, isResetDefault);
  }

  std::vector<T_PoolHelper<T, K>> prefabs;
  std::map<K, T_PoolHelper<T, K>*> dictionaryPool;

 private:
  engine::Ref<engine::Object> poolHold;
};

}  // namespace Master::PoolUtils
