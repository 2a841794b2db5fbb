/*
 * Resolves component numbers to code fields through one switch that every lookup shares.
 */
#include "boringdata/rockclass.h"

int TRockClass::GetCode(int number) const
{
    const zandrel::TSInt *code = component(number);
    return code ? code->value : 0;
}

zandrel::TSInt *TRockClass::component(int number)
{
    switch (number) {
    case 1:
        return &rock;
    case 2:
        return &form;
    case 3:
        return &mrock;
    case 4:
        return &mform;
    default:
        return nullptr;
    }
}

const zandrel::TSInt *TRockClass::component(int number) const
{
    // The non-const overload only takes a field's address, so casting const away modifies nothing.
    return const_cast<TRockClass *>(this)->component(number);
}
