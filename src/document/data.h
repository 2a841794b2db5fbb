#pragma once

#include "document/boring.h"

#include <functional>
#include <memory>
#include <vector>

namespace zandrel {
class TXmlStreamSave;
}

namespace grundora {

// Told after each boring read or written: how many are done, of how many (a progress dialog's steps).
using TBoringStep = std::function<void(int done, int total)>;

// The survey: its borings in tab order, stored as the element "data" > "borings" > "boring"*. Values of the
// whole survey (survey name, height datum, correction to T.P.) live in every boring's header.
class TData : public zandrel::param::TBasicObjectParam
{
public:
    TData();

    void Clear();
    // Removes the boring at index; an index outside the list changes nothing.
    void DeleteBoring(int index);

    bool ReadJsonBody(const zandrel::TJsonObject &object) override;
    bool WriteJsonBody(zandrel::TJsonObject &object) const override;
    // Replaces the borings by those of element; false at the first boring that fails (the borings read before it
    // stay). Without "borings" the survey is empty.
    bool ReadXmlBody(zandrel::TXmlNode &element) override;
    bool WriteXmlBody(zandrel::TXmlNode &element) const override;
    // The bodies with a step after each boring (none when step is empty).
    bool ReadBorings(zandrel::TXmlNode &element, const TBoringStep &step);
    // The elements that ReadBorings reads, below "root": this element, "borings", "boring".
    QStringList BoringPath() const;
    bool WriteBorings(zandrel::TXmlNode &element, const TBoringStep &step) const;
    // The same into a text saved piece by piece, whose innermost open element is this one: each boring's element
    // is made, written and given back before the next, so the survey's tree never exists whole.
    bool WriteBorings(zandrel::TXmlStreamSave &out, const TBoringStep &step) const;

    std::vector<std::shared_ptr<TBoring>> borings;
};

// The boring of element, the number-th of the survey (from 1); null when it cannot be read, after saying which.
std::shared_ptr<TBoring> ReadBoringElement(zandrel::TXmlNode &element, int number);

} // namespace grundora
