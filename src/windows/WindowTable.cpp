#include "WindowTable.h"

#include "Form1.h"
#include "Form4.h"
#include "frmInf.h"

namespace orv {

namespace {
template <class T>
Program::Factory factory() {
    return [](Program& p) -> std::unique_ptr<Form> { return std::make_unique<T>(p); };
}
} // namespace

Program::WindowTable makeWindowTable() {
    Program::WindowTable t;
    t[int(WindowClass::Form1)] = factory<Form1>();
    t[int(WindowClass::Form4)] = factory<Form4>();
    t[int(WindowClass::frmInf)] = factory<frmInf>();
    return t;
}

} // namespace orv
