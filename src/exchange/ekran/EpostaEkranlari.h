#pragma once
// Registers the mail screens by name and hands the bank list its mail hooks.

namespace EpostaEkranlari {

void Kaydet();

}  // namespace EpostaEkranlari
