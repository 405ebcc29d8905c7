/*
 * Registers material replacements with up to two renderers when the component awakes. One pass
 * validates the lists against both override tables, and only then do two more passes add the
 * pairs.
 */
#include "veyloran/SkeletonOverrideMaterial.h"

#include <set>

namespace Veyloran {

void SkeletonOverrideMaterial::Awake() {
  // Comes before the list checks, so without a renderer even mismatched lists are accepted
  // silently.
  if (!skeletonRenderer && !skeletonMemoria) return;
  // A longer replacement list passes; its surplus entries are never read.
  if (replacementMaterial.size() < originalMaterial.size())
    throw System::ArgumentException("SkeletonOverrideMaterial: fewer replacement materials than original ones.");
  // Check everything first, so a bad list registers nothing in either renderer.
  std::set<const Engine::Material*> seen;
  for (std::size_t i = 0; i < originalMaterial.size(); ++i) {
    const Engine::Material* original = originalMaterial[i].Get();
    if (original == nullptr || !replacementMaterial[i])
      throw System::ArgumentNullException("SkeletonOverrideMaterial: a material is not set.");
    // Catches repeats within the list, which the tables can't show yet as nothing has been added:
    // {a, a} fails at i = 1.
    if (!seen.insert(original).second)
      throw System::ArgumentException("SkeletonOverrideMaterial: " + original->name() + " is listed twice.");
    // An unset renderer yields a null table, which is skipped.
    for (Skeletal::MaterialOverrideTable* table :
         {skeletonRenderer ? &skeletonRenderer->CustomMaterialOverride() : nullptr,
          skeletonMemoria ? &skeletonMemoria->CustomMaterialOverride() : nullptr})
      if (table != nullptr && table->Contains(original))
        throw System::ArgumentException("SkeletonOverrideMaterial: " + original->name() + " is already overridden.");
  }
  for (std::size_t i = 0; i < originalMaterial.size(); ++i) {
    if (skeletonRenderer) skeletonRenderer->CustomMaterialOverride().Add(originalMaterial[i].Get(), replacementMaterial[i].Get());
  }
  for (std::size_t i = 0; i < originalMaterial.size(); ++i) {
    if (skeletonMemoria) skeletonMemoria->CustomMaterialOverride().Add(originalMaterial[i].Get(), replacementMaterial[i].Get());
  }
}

}  // namespace Veyloran
