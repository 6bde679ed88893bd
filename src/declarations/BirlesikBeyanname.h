#pragma once
// The combined withholding declaration of payroll staff of several institutions and of the
// vocational students (law 3308) that the student pay program pays: the detail grid of one row per
// worker (27 columns, the contract between the row builders and the writers), the screen's settings
// file, the institutions and kinds it offers, the preparation, and the MUHSGK XML and text written
// from the grid. The student side is read through OgrenciProgrami.h.
//
// Detail grid: 1 tick, 2 institution or school number, 3 document type, 4 person or student
// number, 5 identity number, 6 first name, 7 surname, 8 entry "dd.mm", 9 leaving "dd.mm", 10 leaving
// reason, 11 premium base "0.00", 12 empty, 13 SGK days, 14 missing days, 15 missing-day reason, 16
// rest-period answer, 17 income-tax base, 18 income tax, 19 minimum living allowance, 20
// disability degree, 21 kind ("Öğrenci" for students), 22 the worker's SGK number, 23 occupation
// code, 24 the institution's registration number (26 characters), 25 law number, 26 service month,
// 27 service year.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/Donem.h"
#include "declarations/MuhsgkDosyalari.h"
#include "declarations/OdemeKaynaklari.h"
#include "declarations/SgkListesi.h"
#include "engine/AyarOkuyuculari.h"
#include "platform/grid/Sheet.h"

namespace mvx::liste {
class ListeIlerleme;
}

namespace Bildirge {

class OgrenciProgrami;

inline constexpr int kDetaySutunSayisi = 27;
namespace Detay {
enum : int {
  Isaret = 1, KurumKodu, BelgeTuru, No, TcKimlikNo, Adi, Soyadi, Giris, Cikis, CikisNedeni, Pek, PrimIkramiye,
  SgkGun, EksikGun, EksikGunNedeni, Istirahat, GvMatrahi, GelirVergisi, Agi, Engellilik, CalisanTuru, SgkNo,
  MeslekKodu, KurumSicilNo, KanunNo, HizmetAy, HizmetYil
};
}
// Headers, code lists of columns 10, 15 and 16, amounts right-aligned; no rows.
void DetayIzgarasiniHazirla(mvx::grid::Sheet& detay);

// ---- the settings file EBEYANNAME_BILGILERI_BORDRO_3308.INI ---------------------------------------

struct BirlesikAyarlar {
  QString dizin3308;         // line 1: the student pay program's folder
  QString dizinBordro;       // line 2: the payroll program's folder (this program's folder)
  bool oncekiAy = false;     // line 3: "... Hizmet Ayı, Önceki Ay Çıksın"
  bool beyannameDonemi = false;  // line 4: "Beyanname Dönemi, Başlangıç Tarihinden Alınsın"
  bool operator==(const BirlesikAyarlar&) const = default;
};
QString BirlesikAyarDosyasi(const QString& programYolu);
// The file's values, the payroll folder always the program folder; without a file both folders
// but the program's and both ticks empty.
BirlesikAyarlar BirlesikAyarlariOku(const QString& programYolu);
// Writes the four lines atomically; a failure throws IsHatasi naming the file.
void BirlesikAyarlariKaydet(const QString& programYolu, const BirlesikAyarlar& a);

// ---- the payroll side -------------------------------------------------------------------------

struct BordroKurumu {
  bool isaretli = false;
  int no = 0;
  QString ad;
  QString sicilNo;           // Sb_SSK_Isyeri_Sicil_No and "000"
  bool onbesOndort = false;  // "15-14 Çalışılıyor"
  int ekDersAyriAyri = 0;    // "Ek Ders Dönemleri Ayrı"
};
// The institutions of the payroll folder's shared database that have a payroll database of `yil`,
// with their registration number and flags of month `ay`; the first one ticked. Nothing when the
// folder's shared database is missing or of an older version. Database errors throw.
QList<BordroKurumu> BordroKurumlari(const QString& bordroDizini, int yil, int ay);
// The month's difference periods of the ticked institutions, by number (Sb_Fark_Ay), each once:
// "Fark", the number, "  (", the description, ") ".
QStringList FarkDonemleri(const QString& bordroDizini, int yil, int ay, const QList<BordroKurumu>& kurumlar);

// What the preparation takes from the screen.
struct BirlesikSecim {
  bool bordro = false;             // "BORDRO ÇIKSIN"
  bool ogrenci = false;            // "3308 ÇIKSIN"
  QString dizinBordro;
  int yil = 0, ay = 1;             // the entry of "Ay Seç"
  bool oncekiAy = false;           // the service month of the rows: the previous month
  QList<BordroKurumu> kurumlar;    // ticked institutions
  QList<TurSecimi> turler;         // ticked personnel kinds
  KaynakSecimi kaynaklar;
  // The student side.
  struct OgrenciBelgesi {
    QString belgeTuru;             // "07", "42", ...
    QString kanunNo;
  };
  struct Okul {
    int no = 0;
    QString sicilNo;
    int onbesOndort = 0;           // SB_CALISMA_ARALIGI, any value but 0 marks the 15th-to-14th
  };
  QList<OgrenciBelgesi> ogrenciBelgeleri;  // ticked document kinds
  QList<Okul> okullar;                     // ticked schools
  int egitimYili = 0;                      // the start year of the chosen school year
};

struct BirlesikSonuc {
  Module_Ortak::BeyannameBilgileri beyanname;  // group 0 the sum of groups 1 and 2
  QDate baslangic, bitis;                       // the declaration dates (15th to 14th once an institution works so)
  bool beyannameDonemiGoster = false;           // CHK_BEYANNAME_DONEMI shown
  QStringList atlananlar;                       // institutions or schools left out, named
};
// BeyannameHazirla: the detail grid rebuilt (payroll staff by institution, kind and number, then
// students by document kind, school, name and work record); nothing unless a side is ticked (then
// std::nullopt). A difference month is refused with IsHatasi.
std::optional<BirlesikSonuc> BeyannameHazirla(const Donem& secili, const BirlesikSecim& secim,
                                              mvx::grid::Sheet& detay, OgrenciProgrami* ogrenciProgrami);

// ---- the writers -------------------------------------------------------------------------------

struct BirlesikYaziBilgileri {
  int yil = 0, ay = 1;            // the entry of "Ay Seç"
  int belgeMahiyeti = 0;          // 0 ASIL, 1 EK, 2 İPTAL, -1 none
  QDate baslangic, bitis;         // the period pickers
  bool beyannameDonemi = false;   // "Beyanname Dönemi, Başlangıç Tarihinden Alınsın" ticked (and shown)
  QString programYolu;
};
QByteArray BirlesikXmlOlustur(const mvx::grid::Sheet& detay, const Module_Ortak::BeyannameBilgileri& b,
                              const BirlesikYaziBilgileri& m);
// EBYANNAME_EXCEL_<month of the start date>.TXT of the program folder.
QString BirlesikTxtYolu(const BirlesikYaziBilgileri& m);
QByteArray BirlesikTxtOlustur(const mvx::grid::Sheet& detay, const Module_Ortak::BeyannameBilgileri& b,
                              const BirlesikYaziBilgileri& m);

}  // namespace Bildirge
