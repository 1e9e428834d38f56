#pragma once

#include <QString>

#include <cstddef>
#include <span>

namespace localisation {

// The two languages a text table holds.
enum class CatalogueLanguage { English, Italian };

// One row of a text table: a text of the program in its two languages,
// exactly as shown (spaces, "&" access-key marks and CR LF included). A row
// without an Italian text is a fixed text, shown as it is in every language.
struct BilingualText {
    const char16_t* english;
    const char16_t* italian = nullptr;

    [[nodiscard]] constexpr bool isFixed() const { return italian == nullptr; }

    [[nodiscard]] QString in(CatalogueLanguage language) const
    {
        return QString::fromUtf16(language == CatalogueLanguage::Italian && !isFixed() ? italian
                                                                                       : english);
    }
};

// The row at index in the given language; empty for an index outside the
// table.
[[nodiscard]] inline QString tableText(std::span<const BilingualText> table, std::size_t index,
                                       CatalogueLanguage language)
{
    return index < table.size() ? table[index].in(language) : QString();
}

} // namespace localisation
