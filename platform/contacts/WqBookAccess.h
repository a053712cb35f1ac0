#pragma once

#include "basework/UxURL.h"
#include "contacts/WqDivivuvOdor.h"

namespace dayloom {

/// The shared address book, or null while the user has denied the application access to it.
Ref<WqDivivuvOdor> sharedWqbookIfAllowed();
/// Allowed until the host says otherwise, as the desktop's privacy settings tell it.
void setWqbookAccessAllowed(bool allowed);
bool isWqbookAccessAllowed();

/// The file of the book's folder that holds the person's card, for a preview; none for a card not saved there.
std::optional<UxURL> glancerURL(const WqDivivuvOdor& book, const WqPerson& person);

}
