#pragma once
// Applying a staged personnel export to the payroll system: for each ticked institution known in
// Okullar, its e-mail address into Okullar, its address, telephone, accounting and tax codes into
// the active month's Sabit_Bilgiler row and its bank account and firm code into the first
// Sabit_BankaBilgileri row. No person row is written: the staged persons are only counted.
//
// Each institution is one unit of work over its payroll database with the shared database
// attached, so its three writes land together or not at all; a failure rolls it back, names it,
// and the next institution follows. The institutions are worked on connections of the run's own
// (MaasHesabi::KurumlarIcin), the period in force is never switched.

#include "common/Donem.h"
#include "common/ListeIlerleme.h"
#include "exchange/WebVeriSetleri.h"
#include "runs/MaasHesabi.h"

#include <QList>
#include <QString>

namespace WebBordro {

// A ticked row of the import form's institution grid.
struct AktarimKurumu {
  int no = 0;
  QString ad;
  qint64 kurumId = 0;   // the service's KURUMID
};

struct AktarimSonucu {
  enum class Durum { Aktarildi, Atlandi, Basarisiz };
  AktarimKurumu kurum;
  Durum durum = Durum::Aktarildi;
  QString neden;          // why it was skipped or failed
  int personelSayisi = 0; // staged persons of the institution
};

struct AktarimRaporu {
  QList<AktarimSonucu> kurumlar;
  bool durduruldu = false;
  // "Aktarım tamamlanmıştır !" after a clean run; else the same line with what was skipped or
  // failed, one institution a line.
  QString mesaj() const;
};

// Makes an institution's payroll database of the working year ready, made from the template when
// missing (genelmodule::BordroDbAc), and gives its file. The screen runs it on the window's thread.
std::optional<QString> AktarimVeritabaniHazirla(const Donem& secili, const MaasHesabi::Kurum& kurum);

// The values the apply writes into the month's constants row, from a staged Kurumlar row (each
// value trimmed): the address cut at 50 characters, the telephone's first three characters as
// the area code, the fax without its first three.
struct SabitDegerleri {
  QString Sb_Adres, Sb_Adres2, Sb_PostaKodu, Sb_Tel_Alan_Kodu, Sb_Telefon, Sb_Fax, Sb_Saymanlik_Kurum_No,
      Sb_SaymanlikKodu, Sb_DaireKodu, Sb_BirimKodu, Sb_BirimAdi, Sb_KurumsalKod, Sb_FonksiyonelKod, Sb_VergiDairesi,
      Sb_VergiSicilNo, Sb_SSK_Isyeri_Sicil_No;
  bool operator==(const SabitDegerleri&) const = default;
};
SabitDegerleri SabitDegerleriniHazirla(const clsKurumlar& k);
// A telephone number as {area code, number}: "0312 444 55 66" gives "312" and "444 55 66" (a
// leading 0 and three digits); any other text its first three characters and the rest.
std::pair<QString, QString> TelefonAyir(const QString& telefon);

// Applies the staged institutions of `kurumlar` from the staging database of the program folder
// of `secili` (whose SabitDb is a connection of the calling thread). Progress: the institution
// bar "ticked/running (number-name)", the person bar "persons/running (name surname)"; a stop
// acts between institutions.
AktarimRaporu BilgileriSistemeAktar(const Donem& secili, const QList<AktarimKurumu>& kurumlar,
                                    const MaasHesabi::KurumHazirlayici& hazirla, mvx::liste::ListeIlerleme& ilerleme);

}  // namespace WebBordro
