#include "contacts/KqAutocompleteResultWindowBase.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

/// Rows twenty points tall that show their text, and count the views made.
struct TextRows : UxObject, KqAutocompleteResultWindowDelegate {
    struct Row : UxView {
        UxSize intrinsicContentSize() const override { return {UxViewNoIntrinsicMetric, 20}; }
        std::string text;
    };

    void selectionDidChange(const std::optional<KqResult>&) override {}
    void selectedResult(const std::optional<KqResult>&) override {}
    Ref<UxView> viewForResult(const KqResult& result) override
    {
        ++made;
        const auto row = make<Row>();
        row->text = *result.string();
        return row;
    }
    bool viewShowsResult(const UxView& view, const KqResult& result) override
    {
        const auto* row = dynamic_cast<const Row*>(&view);
        return row && row->text == *result.string();
    }
    std::string currentPrefix() override { return {}; }

    int made = 0;
};

KqResults named(const std::string& prefix, int count)
{
    KqResults results;
    for (int index = 0; index < count; ++index)
        results.emplace_back(prefix + std::to_string(index));
    return results;
}

struct ResultList : testing::Test, WindowFixture {
    ResultList() { list->setAutocompleteDelegate(rows); }

    Ref<TextRows> rows = make<TextRows>();
    Ref<KqAutocompleteResultWindowBase> list = make<KqAutocompleteResultWindowBase>();
};

TEST_F(ResultList, KeepsAsManyViewsAsideAsTheRowsItShowsLeave)
{
    // Fifty rows, all made; three others, and the fifty set aside, as many as the list keeps.
    auto many = named("a", 50);
    list->setResults(many);
    for (int row = 0; row < 50; ++row)
        list->tableView()->rowViewAtRow(row);
    const auto rowOfLastKept = list->tableView()->rowViewAtRow(39);
    list->setResults(named("q", 3));

    // The list, three rows tall when the results change, makes the rows it can show after the table's reload:
    // the views that those take back leave room for the others kept.
    many.insert(many.begin(), KqResult("z"));
    list->setResults(many);
    rows->made = 0;
    list->setResults(KqResults{"a39"});
    EXPECT_EQ(rows->made, 0) << "the view of the last one kept aside came back";
    EXPECT_EQ(list->tableView()->rowViewAtRow(0, false), rowOfLastKept) << "and so did its row";
}

}
}
