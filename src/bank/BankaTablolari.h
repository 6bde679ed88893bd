#pragma once
// The bank sheets: the TEB and Akbank sheets of the bank list form's buttons and the Ziraat and
// Yapı Kredi workbooks of their lists' "&Excel" tool. Every sheet takes its rows, amounts and
// accounts from the bank-list grid the builder made (vspBilgi), so a sheet always agrees with the
// bank list and the transfer file of the same selection.

#include <QString>

#include "common/Donem.h"
#include "engine/SecimListeleri.h"
#include "platform/grid/Sheet.h"
#include "platform/xlsx/Workbook.h"

namespace Banka {

class BankaListesi;

// A TEB or Akbank sheet, or the message that refuses it.
struct BankaTablosu {
  QString mesaj;       // why there is no sheet; empty when there is one
  mvx::xlsx::Workbook kitap;
  QString dosyaAdi;    // the file name in the chosen folder
  bool olustu() const { return mesaj.isEmpty(); }
};

// The folder box of the TEB and Akbank buttons: "Önce dosyanın kaydedileceği yeri
// belirtiniz." when it is empty or names no folder; empty when it is usable.
QString tabloKlasoruDenetle(const QString& klasor);

// The sheet's file name: the file name Bankalar keeps for the bank of that code, else the default; an ".xls" name becomes ".xlsx" (its stem kept) and a name without
// either ends in ".xlsx". Empty when the stored name is not a plain file name.
QString tabloDosyaAdi(const mvx::db::Database& sabitDb, int bankaKodu, const QString& varsayilan);

// The bank checks of the TEB (teb) or Akbank sheet: the institution must bank with it, at a branch
// with a code, and it must be the bank chosen in the list. The message, or empty.
QString tabloBankasiDenetle(const Donem& donem, const genelmodule::SeciliBanka& secili, bool teb);

// The sheets for the institution's bank of that kind (the first of its banks, 1 before 2, with the
// bank's code: TEB 32, Akbank 46) and the bank chosen in the list, from the rows `liste` built.
BankaTablosu tebTablosu(const Donem& donem, const BankaListesi& liste);
BankaTablosu akbankTablosu(const Donem& donem, const BankaListesi& liste);

// The workbooks of the Ziraat and Yapı Kredi lists.
mvx::xlsx::Workbook ziraatKitabi(const mvx::grid::Sheet& vspBilgi, const QString& odemeTuru);
mvx::xlsx::Workbook yapiKrediKitabi(const mvx::grid::Sheet& vspBilgi, bool ekDers);

// The messages of the workbook saves.
inline const QString kTamamMesaji = QStringLiteral("İşlem tamamlandı.");
inline const QString kExcelHataBasligi = QStringLiteral("Export Hatası");
QString excelHataMesaji(const QString& neden);

}  // namespace Banka
