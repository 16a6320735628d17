#pragma once

#include "domain/session/SessionModel.h"
#include "platform/display/Sprite.h"
#include "platform/inject/Injected.h"
#include "platform/inject/Wiring.h"

namespace quarrow::inline features {

/// A pick-up that pops in on a cell of the board.
class BaseDoober : public Sprite {
public:
    void wire(Wiring& wiring) override;

    /// Health points or seconds.
    int value() const { return _value; }
    int column() const { return _column; }
    int row() const { return _row; }

protected:
    /// The cell's rectangle is on the board.
    BaseDoober(int column, int row, int value, const Rect& cell, int sizeClass, int kind)
        : _column(column), _row(row), _value(value), _cell(cell), _sizeClass(sizeClass), _kind(kind) {}

    void construct() override;
    virtual Ref<Sprite> createContent(int sizeClass, int kind);
    virtual void onHalfIntro() {}
    virtual void onFullIntro() {}

    Injected<SessionModel> _sessionModel;
    Ref<Sprite> _content;

private:
    int _column;
    int _row;
    int _value;
    Rect _cell;
    int _sizeClass;
    int _kind;
};

}
