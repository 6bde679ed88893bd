#pragma once
// The five allowance items a month without items receives (leave limit and deduction rate 0): the
// constants' editor writes them, the calculation engine reads a month by them.

namespace MGenel {

struct VarsayilanTazminat {
  int sira;
  const char* adi;  // UTF-8
  const char* tip;
  bool gv, dv, emekKes, raporKes;  // inclusion in income tax, stamp duty, pension and report deductions
};
inline constexpr VarsayilanTazminat kVarsayilanTazminatlar[] = {
    {1, "Ek Gösterge", "P", true, true, true, false},
    {2, "İş Güçlüğü Puanı", "P", true, true, false, true},
    {3, "Hizmet Tazminatı", "O", false, true, false, true},
    {4, "Özel Hizmet Tazminat", "O", false, true, false, true},
    {5, "O.Hal Tazminatı", "T", false, true, false, true},
};

}  // namespace MGenel
