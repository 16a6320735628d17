#pragma once

#include "domain/gamedata/IStaticDataModule.h"

#include <initializer_list>
#include <vector>

/// How the game data's records are read: a member that is absent or of the wrong kind gives its type's neutral value.
namespace quarrow::inline domain::fields {

int integer(const Json& record, std::string_view key, int absent = 0);
/// Not a number when absent.
double number(const Json& record, std::string_view key);
std::string text(const Json& record, std::string_view key);
std::vector<int> integers(const Json& list);

/// The first of the keys that the record has; the last one when it has none.
std::string_view firstKey(const Json& record, std::initializer_list<std::string_view> keys);

/// The member if it is a list or an object, to be walked; otherwise something without elements.
const Json& list(const Json& record, std::string_view key);

/// The id that an object's key spells, or 0.
int idFromKey(std::string_view key);

/// `value` itself, after checking that it is a list or an object of objects; `what` names it in the error.
const Json& records(const Json& value, std::string_view what);

}
