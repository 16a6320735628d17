#pragma once

#include "platform/core/Object.h"

#include <string_view>
#include <vector>

namespace quarrow::inline domain {

class BaseSessionModel;
class BoGrid;

/// Now and then replaces a step's preliminary random grid by a drawn picture, for players who have paid.
class GridSubstitutionController : public Object {
public:
    explicit GridSubstitutionController(const Weak<BaseSessionModel>& sessionModel) : _sessionModel(sessionModel) {}

    /// What to play in place of `grids[gridIndex]`, or nothing. `world` is the map's pack. No picture comes twice.
    Ref<BoGrid> getSubstituteGrid(const std::vector<Ref<BoGrid>>& grids, int gridIndex, std::string_view world) const;

    /// While set, nothing is replaced.
    bool lock = false;

private:
    bool winsSubstitution(int gridWidth) const;

    Weak<BaseSessionModel> _sessionModel;
};

}
