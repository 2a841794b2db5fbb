/*
 * Converts the short soil and geology codes to nine-digit rock class codes and back. Reading takes
 * a code from a table row, adjusts it by the short code's last digits and stores it in the
 * component the row names; on failure the short code is marked through its owner and the target
 * stays unchanged. Writing tries exact matches first, then works from the digits, and ends in
 * catch-all codes such as 99 or 99999. Both directions use the same tables, so changing a row
 * affects reading and writing.
 */
#include "boringdata/layercodeconversion.h"

#include "boringdata/layercodetables.h"
#include "boringdata/rockclass.h"

// The arithmetic below reproduces the digit patterns of the two code systems: the short codes spell out the
// rock-form digits of the nine-digit codes in a denser way. Division truncates toward zero, as the short codes
// of the exchange files have always been read.

namespace {

constexpr int kCodeOwnerConverted = 0;
constexpr int kCodeOwnerUnconverted = 1;

// Only the owner changes, the value is kept; the constant false lets callers return the call
// directly.
bool markUnconverted(zandrel::TSInt &shortCode)
{
    shortCode.owner = kCodeOwnerUnconverted;
    return false;
}

void storeCode(TRockClass &target, int component, int code)
{
    if (zandrel::TSInt *field = target.component(component))
        *field = zandrel::TSInt(code, kCodeOwnerConverted);
}

const LayerCodeRow *findByCode(std::span<const LayerCodeRow> table, int comp, int code)
{
    // The first match wins, so table order decides between rows that share a component and code.
    for (const LayerCodeRow &row : table) {
        if (row.comp == comp && row.code == code)
            return &row;
    }
    return nullptr;
}

// The soil code of a three-digit code: its hundreds pick the row, its last two digits the offset.
int soilHundredsCode(int soilCode)
{
    const LayerCodeRow *row = findLayerCodeByKey(SoilHundredsCodes(), soilCode / 100);
    if (!row)
        return kNoRockClassCode;
    // A last digit of 1 means the plain row code, whatever the tens digit. The row for 100 to 199
    // is overridden by 521111000, which RockClassToSoilCode writes back as 101.
    if (soilCode % 10 == 1)
        return soilCode >= 100 && soilCode <= 199 ? 521111000 : row->code;
    if (soilCode <= 6299) {
        // Tens digits from 2 up move one place higher: for 223 the offset is 3 + 10 * (1 + 2) - 1
        // = 32.
        const int k = soilCode % 100 > 19 ? 1 : 0;
        return row->code + soilCode % 10 + 10 * (k + soilCode % 100 / 10) - 1;
    }
    return row->code;
}

// The geology code of a component that no five-digit table row names, built from the digits of its rock code.
int geologyCodeFromRockDigits(int r)
{
    // Splits off the hundreds digit (t, 0 above 3), the tens as a multiple of ten (o, 0 above 60)
    // and the last digit (u, 0 above 7). For 531111234 that gives t = 2, o = 30, u = 4, then v = 5
    // and w = 531111200, and the result is 200 + 30 + 5 + 1100 = 1335.
    const int m = r % 1000;
    const int t = m <= 399 ? m / 100 : 0;
    int o = r % 100;
    const int u = o % 10 <= 7 ? o % 10 : 0;
    o = o > 69 ? 0 : o - o % 10;
    int v = 0;
    int w = 0;
    if (r < 530000000) {
        // Codes below 530000000 are moved up by 10000000 to share the range tests below, and last
        // digit 1 records the move. This mirrors the subtraction that ends
        // GeologyGroupCodeToRockCode.
        v = 1;
        w = r / 100 * 100 + 10000000;
    } else {
        // Digit 1 is taken by the moved codes, so 1 to 7 become 2 to 8.
        v = u > 0 ? u + 1 : 0;
        w = r / 100 * 100;
    }
    const int c = 100 * t;

    if (w >= 531100000 && w <= 531199999) {
        if (o == 10)
            o = 0;
        if (v == 2)
            v = 0;
        if (w <= 531109999)
            return o + v + 1000;
        if (w < 531111000)
            return c + 1100;
        if (w <= 531119999) {
            if (w > 531111999) {
                // Last digit 3 stands for the step of 1000 that GeologyGroupCodeToRockCode adds
                // when e is 2.
                if (w <= 531112999)
                    v = v == 1 ? 1 : 3;
                else if ((v == 0 || v == 2) && w <= 531114999)
                    v = 0;
            }
            return c + o + v + 1100;
        }
        if (w <= 531129999) {
            // The tens digit is fixed at 2 here, so o is left out: 531121003 gives 4 + 1120 =
            // 1124.
            const int offset = w - 531121000;
            return offset >= 0 && offset <= 2000 ? c + v + 1120 : c + v + o + 1500;
        }
        if (w <= 531139999) {
            // On reading, only tens of 30 and more lead to the step of 20000, so smaller ones are
            // dropped. 531132040 gives 40 + 3 + 1100 = 1143.
            if (o <= 29)
                o = 0;
            const int offset = w - 531132000;
            if (offset >= 0 && offset <= 999)
                v = 3;
            return c + o + v + 1100;
        }
        return c + 1100;
    }
    if (w > 531199999 && w <= 531299999) {
        if (w <= 531209999)
            return o + v + 2000;
        int b = 0;
        if (w < 531211000) {
            b = 0;
            o = 0;
        } else if (w < 531212000) {
            b = v;
        } else if (w <= 531212999) {
            // In this range the step of 1000 is marked by last digit 2, not 3.
            b = v == 1 ? 1 : 2;
        } else if (w <= 531214999) {
            b = v == 0 || v == 2 ? 0 : v;
        } else if (w <= 531219999) {
            b = v;
        } else if (w <= 531229999) {
            b = 0;
            // Tens digit 1 selects the step of 10000 here, where the 1100 range uses 2.
            o = 10;
        } else if (w <= 531239999) {
            if (o <= 29)
                o = 0;
            const int offset = w - 531232000;
            b = offset >= 0 && offset <= 999 ? 2 : v;
        } else {
            b = 0;
            o = 0;
        }
        // Some branches above set b to 0; this restores the mark of a moved code. 521212000 gives
        // 2101.
        if (b == 0 && v == 1)
            b = 1;
        return c + o + b + 2100;
    }
    if (w > 532099999 && w <= 532199999) {
        if (w <= 532109999)
            return 3000;
        if (w <= 532119999)
            return o + v + 3100;
        if (w <= 532129999)
            return o + v + 3200;
        return 3000;
    }
    if (w > 532199999 && w <= 532299999)
        return w >= 532201000 && w <= 532202999 ? v + 3250 : o + v + 4000;
    if (w > 532299999 && w <= 532399999)
        return o + v + 5000;
    if (w > 532999999 && w <= 533102999) {
        const LayerCodeRow *row = findByCode(GeologyGroupCodes(), 1, w - 1000 * t);
        return row ? o + v + 100 * row->key : 99999;
    }
    if (w > 539999999) {
        // The whole rock code must equal a group row, so any extra variant digit ends in 99999.
        const LayerCodeRow *row = findByCode(GeologyGroupCodes(), 1, r < 530000000 ? r + 10000000 : r);
        return row ? 100 * row->key : 99999;
    }
    return 99999;
}

} // namespace

bool SoilCodeToRockClass(zandrel::TSInt &soilCode, TRockClass &target, int &component)
{
    component = 1;
    const int a = soilCode.value;
    int code = kNoRockClassCode;
    // These codes need a table of their own, since dividing by 100 would turn them all into 0.
    if (a >= -99 && a <= 99) {
        if (const LayerCodeRow *row = findLayerCodeByKey(SoilSmallCodes(), a)) {
            component = row->comp;
            code = row->code;
        }
    } else {
        code = soilHundredsCode(a);
    }
    if (code == kNoRockClassCode)
        return markUnconverted(soilCode);
    storeCode(target, component, code);
    return true;
}

// The fixed codes come first; 534110100, which the reading side gives for the soil code 2, writes back as 2.
int RockClassToSoilCode(const TRockClass &rockClass)
{
    const int f = rockClass.form.value;
    // The two form codes are decided before the rock component is looked at, so they win over any
    // rock code.
    if (f == 599200003)
        return 0;
    if (f == 599200002)
        return 1;

    const int r = rockClass.rock.value;
    switch (r) {
    case 510000010:
        return 94;
    case 521111000:
        return 101;
    case 534110100:
        return 2;
    case 540111000:
        return 70;
    case 540120000:
        return 40;
    case 540121000:
        return 50;
    case 540122000:
        return 60;
    case 540130000:
        return 10;
    case 540131000:
        return 20;
    case 540140000:
        return 30;
    case 999010002:
        return 91;
    case 999010003:
        return 92;
    case 999010004:
        return 93;
    default:
        break;
    }
    // 99 is for rock codes outside the 500000000 block, 98 for those inside it that match no row.
    if (r < 500000000 || r > 599999999)
        return 99;

    const LayerCodeRow *row = findByCode(SoilHundredsCodes(), 1, r / 1000 * 1000);
    if (!row)
        return 98;
    const int t = r / 10 % 10;
    const int u = r % 10;
    return row->key + (t == 0 ? 0 : 10 * t - 10) + (u == 0 ? 0 : u + 1);
}

bool GeologyCodeToRockClass(zandrel::TSInt &geologyCode, TRockClass &target, int &component)
{
    const int a = geologyCode.value;
    int code = kNoRockClassCode;
    if (a >= 10000 || a <= -10000) {
        const LayerCodeRow *row = findLayerCodeByKey(GeologyCodes(), a);
        if (!row) {
            // Set here because no row supplies it; GeologyGroupCodeToRockCode sets it itself on
            // the other path.
            component = 1;
            return markUnconverted(geologyCode);
        }
        component = row->comp;
        code = row->code;
    } else {
        code = GeologyGroupCodeToRockCode(a, component);
    }
    if (code == kNoRockClassCode)
        return markUnconverted(geologyCode);
    storeCode(target, component, code);
    return true;
}

// The hundreds of a four-digit code pick the group row; its tens and last digit select the variant of the
// group's rock code, in steps that differ between the group ranges.
int GeologyGroupCodeToRockCode(int geologyCode, int &component)
{
    component = 1;
    const int a = geologyCode;
    const LayerCodeRow *row = findLayerCodeByKey(GeologyGroupCodes(), a / 100);
    if (!row)
        return kNoRockClassCode;
    const int b = row->code;
    component = row->comp;

    const int f = a % 100;
    const int x = f / 10;
    const int y = a % 10;
    // Last digits 0 and 1 both give step 0 and are told apart only by the final subtraction; 2 to
    // 9 become 1 to 8.
    const int e = y == 1 ? 0 : (y > 1 ? y - 1 : y);

    int h = b;
    if (a <= 1499) {
        // 1120 gives b + 10000, but 1020 is excluded and gives b + 20. With tens of 3 or more,
        // 1143 has e = 2 and gives b + 20000 + 40 + 1000.
        if ((a < 1000 || a > 1099) && f >= 20 && f <= 29 && e == 0)
            h = b + 10000;
        else if (f >= 30)
            h = b + 20000 + 10 * x + (e == 2 ? 1000 : e);
        else if (f < 20 && e == 2)
            h = b + 1000 + 10 * x;
        else if (e < 3)
            h = b + 10 * x + e;
        else if (f < 20)
            h = b + 2000 + 10 * x + e;
        else
            h = b + 11000 + e;
    } else if (a <= 1599) {
        if (f >= 20 && f <= 29)
            h = e > 2 ? b + 2000 + e : b + 1000 + e;
        else
            h = b + 10 * x + e;
    } else if (a <= 2499) {
        // Here tens digit 1 takes the step of 10000 and e = 1 the step of 1000: 2112 gives b +
        // 10001, 2132 gives b + 21030.
        if (f >= 10 && f <= 19)
            h = e > 2 ? b + 11000 + e : b + 10000 + e;
        else if (f >= 30)
            h = b + 20000 + 10 * x + (e == 1 ? 1000 : e);
        else if (e < 3)
            h = b + 10 * x + (e == 1 ? 1000 : e);
        else
            h = b + 2000 + 10 * x + e;
    } else if (a <= 6299) {
        h = b + 10 * x + e;
    }
    // Last digit 1 names the counterpart 10000000 lower, also above 6299, where h is still the
    // plain row code.
    return y == 1 ? h - 10000000 : h;
}

int RockClassToGeologyCode(const TRockClass &rockClass, bool useGroupCodes)
{
    const std::span<const LayerCodeRow> rows = GeologyCodes();
    for (size_t i = 0; i < rows.size(); ++i) {
        const LayerCodeRow &row = rows[i];
        if (row.comp < 1 || row.comp > 4 || row.code != rockClass.GetCode(row.comp))
            continue;
        // These two tests go by position, so the first two rows of the table must stay in place.
        if (useGroupCodes && i == 0)
            return 1100;
        if (useGroupCodes && i == 1)
            return 3000;
        return row.key;
    }

    const int r = rockClass.rock.value;
    // Answered before the loop, so this rock code wins over group matches in components 2 to 4.
    if (r == 521111000)
        return 1101;
    for (int comp = 2; comp <= 4; ++comp) {
        if (const LayerCodeRow *row = findByCode(GeologyGroupCodes(), comp, rockClass.GetCode(comp)))
            return row->key * 100;
    }
    // These two exits leave geologyCodeFromRockDigits only codes from 520000000 up.
    if (r <= 509999999)
        return 99999;
    if (r < 520000000)
        return 7400;
    return geologyCodeFromRockDigits(r);
}
