/*
 * Registers a sprite's texture and border as named record fields.
 */
#include "platform/ui/Sprite.hpp"

namespace hb::ui {

void Sprite::describe(RecordBuilder<Sprite>& record) {
    record.field("texture", &Sprite::texture).field("border", &Sprite::border);
}

} // namespace hb::ui
