#pragma once

#include "contacts/WqPerson.h"
#include "pendra/PnStructuredLocation.h"
#include "places/TpMapItem.h"

namespace dayloom {

/// Names an address of a contact as "wq://" and, escaped, the person's name with the address's label, such as
/// "Ann Lee (Home)", so that the decoded form reads as a title.
std::string divivuvOdorEntityIDForWqPerson(const WqPerson& person, std::string_view unlocalizedLabel);

/// Takes the coordinate, address, radius and handle of what a map search found, and keeps the title.
void updateFromMapItem(PnStructuredLocation& location, const TpMapItem& item);

/// A label as a title: each word's first letter in upper case, the others in lower case.
std::string capitalizedLabel(std::string_view label);

}
