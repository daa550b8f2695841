/*
 * Maps every window class listed here to a function that builds its window, so that Program can
 * create windows without knowing their types. Filling the table creates no window; that happens
 * when an entry is called.
 */
#include "WindowTable.h"

#include "Form1.h"
#include "Form10.h"
#include "Form11.h"
#include "Form12.h"
#include "Form3.h"
#include "Form4.h"
#include "Form5.h"
#include "Form7.h"
#include "Form8.h"
#include "Form9.h"
#include "frm2.h"
#include "frm3.h"
#include "frmInf.h"
#include "frmcrv.h"

namespace orv {

namespace {
// T has to derive from Form and be constructible from a Program&. The lambda names its return type
// because unique_ptr<T> has to be converted to unique_ptr<Form>.
template <class T>
Program::Factory factory() {
    return [](Program& p) -> std::unique_ptr<Form> { return std::make_unique<T>(p); };
}
} // namespace

Program::WindowTable makeWindowTable() {
    Program::WindowTable t;
    // Entries are addressed by enumerator value, so the order of these lines does not matter.
    t[int(WindowClass::Form1)] = factory<Form1>();
    t[int(WindowClass::Form3)] = factory<Form3>();
    t[int(WindowClass::Form4)] = factory<Form4>();
    t[int(WindowClass::Form5)] = factory<Form5>();
    t[int(WindowClass::Form7)] = factory<Form7>();
    t[int(WindowClass::Form12)] = factory<Form12>();
    t[int(WindowClass::Form11)] = factory<Form11>();
    t[int(WindowClass::Form10)] = factory<Form10>();
    t[int(WindowClass::Form8)] = factory<Form8>();
    t[int(WindowClass::Form9)] = factory<Form9>();
    t[int(WindowClass::frm3)] = factory<frm3>();
    t[int(WindowClass::frmcrv)] = factory<frmcrv>();
    t[int(WindowClass::frm2)] = factory<frm2>();
    t[int(WindowClass::frmInf)] = factory<frmInf>();
    return t;
}

} // namespace orv
