/*
 * Installs a Qt translator that looks texts up in a map by context and source text, and removes it
 * when the owning object is destroyed.
 */
#include "support/ui/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace dayloom {

struct ScopedTranslations::Catalogue : QTranslator {
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const auto found = texts.find({context, source});
        // A null QString tells Qt that there is no entry here, so it goes on to the next
        // translator.
        return found == texts.end() ? QString() : QString::fromStdString(found->second);
    }

    std::map<std::pair<std::string, std::string>, std::string> texts;
};

ScopedTranslations::ScopedTranslations(std::map<std::pair<std::string, std::string>, std::string> texts)
    : _catalogue(std::make_unique<Catalogue>())
{
    _catalogue->texts = std::move(texts);
    QCoreApplication::installTranslator(_catalogue.get());
}

ScopedTranslations::~ScopedTranslations()
{
    QCoreApplication::removeTranslator(_catalogue.get());
}

}
