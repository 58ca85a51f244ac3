#pragma once
// What the automatic player points at, named by what stays the same while the pointer travels:
// a widget, a table by number, a counter place by index, a station by kind, a queued group by
// its creation number (never by address: a group that left may be followed by another one
// living at the same address).
#include <cstdint>

class iControl;

struct BotTarget {
    enum class Kind : uint8_t {
        None,
        Widget,       // a button of a menu or panel
        Table,        // id: table number
        Place,        // id: counter place index
        Station,      // id: object type (drink, snack, trash, order board, podium, phone, drive)
        QueueFigure,  // id: the group's creation number; sub: the figure
        Seat,         // id: table number; sub: the seat the grabbed figure takes
    };
    Kind kind = Kind::None;
    uint64_t id = 0;
    int sub = 0;
    const iControl* widget = nullptr;

    static BotTarget Button(const iControl& w) {
        BotTarget t;
        t.kind = Kind::Widget;
        t.widget = &w;
        return t;
    }
    static BotTarget Of(Kind kind, uint64_t id, int sub = 0) {
        BotTarget t;
        t.kind = kind;
        t.id = id;
        t.sub = sub;
        return t;
    }
};
