#pragma once
// The bank list screens the program opens by form name: the bank list, the bank lists by branch
// and the bank payment list for selected institutions.

namespace BankaListeEkranlari {

void Kaydet();

}  // namespace BankaListeEkranlari
