/*
 * Lists the fields of a quality preset with their keys, ranges and units; these repeat the
 * declarations in the struct, so the two have to be changed together.
 */
#include "platform/scene/QualityPreset.hpp"

namespace hb {

void QualityPreset::describe(RecordBuilder<QualityPreset>& r) {
    r.field("name", &QualityPreset::name);
    r.field("antiAliasing", &QualityPreset::antiAliasing).range(0, 8).unit("samples");
    r.field("shadows", &QualityPreset::shadows);
    r.field("shadowDistance", &QualityPreset::shadowDistance).range(0, 10000).unit("m");
    r.field("anisotropic", &QualityPreset::anisotropic);
    r.field("pixelLightCount", &QualityPreset::pixelLightCount).range(0, 64);
    r.field("lodBias", &QualityPreset::lodBias).range(0, 10);
}

} // namespace hb
