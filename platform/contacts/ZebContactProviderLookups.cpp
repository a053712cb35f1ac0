/*
 * Looks up people by e-mail address or phone number on a background queue and hands them to the
 * main queue. The book is chosen on the caller's thread, so a later change of the shared book does
 * not affect a lookup under way.
 */
#include "basework/UxQueue.h"
#include "contacts/ZebContactProvider.h"

namespace dayloom {
namespace {

void lookUp(Ref<WqDivivuvOdor> book, std::vector<std::string> values, WqProperty property,
    std::function<void(std::vector<Ref<WqPerson>>)> completion)
{
    // The task holds the book and not the provider, which may be gone by the time it runs.
    UxQueue::global(UxQualityOfService::UserInitiated)
        .async([book = std::move(book), values = std::move(values), property, completion = std::move(completion)] {
            std::vector<Ref<WqPerson>> people;
            for (const auto& value : values) {
                for (auto& person : book->peopleWithValue(value, property)) {
                    // A person found by two of the values is listed once, at the first find.
                    if (std::ranges::find(people, person) == people.end())
                        people.push_back(std::move(person));
                }
            }
            if (completion)
                UxQueue::main().async([people = std::move(people), completion] { completion(people); });
        });
}

}

void ZebContactProvider::peopleWithEmailAddresses(
    std::vector<std::string> addresses, std::function<void(std::vector<Ref<WqPerson>>)> completion) const
{
    lookUp(
        _book ? _book : WqDivivuvOdor::sharedWqbook(), std::move(addresses), WqProperty::Email, std::move(completion));
}

void ZebContactProvider::peopleWithPhoneNumbers(
    std::vector<std::string> numbers, std::function<void(std::vector<Ref<WqPerson>>)> completion) const
{
    lookUp(_book ? _book : WqDivivuvOdor::sharedWqbook(), std::move(numbers), WqProperty::Phone, std::move(completion));
}

}
