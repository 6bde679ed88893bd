#pragma once
// The registration of the free lists' and free letters' screens under their form names.

#include "freelists/SerbestListeSorgusu.h"

class QWidget;

namespace SerbestEkranlari {
void Kaydet();

// A small listing of three persons for the screens that show a listing (the gallery opens the
// print settings, the fit question, the preview and the print dialog on it).
const mvx::serbest::Listeleme& ornekListe();
QWidget* sayfaAyarlariOrnegi();
QWidget* secimOrnegi();
QWidget* onizlemeOrnegi();
QWidget* yazdirOrnegi();
}  // namespace SerbestEkranlari
