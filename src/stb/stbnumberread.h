#pragma once

#include "foundation/values/exponential.h"

#include <QString>

#include <cstdint>

namespace zandrel {
class TXmlChildReader;
}

// Numbers of a soil test result file as its readers take them: a text that gives no number leaves the value empty
// (a sample cannot hold a text there) and is named in the import report, "<element>の「x」は数値として読めません",
// after the sample's number when there is one ("試料「T-1」の"). A blank text is simply no value.

// The current child's number; NoValueDouble for a blank text and for one that is no number (named).
double ReadStbDouble(const zandrel::TXmlChildReader &reader, const QString &sample = {});
// The current child's integer; NoValueInt for a blank text and for one that is no integer (named).
std::int32_t ReadStbInteger(const zandrel::TXmlChildReader &reader, const QString &sample = {});
// The current child's coefficient; empty for a blank text and for one that is no number (named).
zandrel::TExponential ReadStbExponential(const zandrel::TXmlChildReader &reader, const QString &sample = {});
// Names the current child's text as no number when it is not blank; for a value whose reading came out empty.
void WarnStbNotNumber(const zandrel::TXmlChildReader &reader, const QString &sample = {});
