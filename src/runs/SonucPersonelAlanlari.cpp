/*
 * Maps the controls of a personnel screen to the columns behind them and carries values both ways.
 * A fixed table gives each control its column, value type and frame, and the other functions
 * branch on that type: one shows a stored row as text, one finds a list position, one turns typed
 * text into a value to store, one compares two months. Saving lays the given values over the row
 * as it was loaded, keeps the columns that differ, and writes those onto the freshly read row in
 * one unit of work. The choice lists are ordered so that their positions match what the position
 * look-up expects.
 */
#include "runs/SonucPersonelAlanlari.h"

#include <QDate>
#include <QSet>
#include <cmath>
#include <stdexcept>

#include "common/Okuyucular.h"
#include "engine/KodListeleri.h"
#include "personnel/PersonelGenel.h"
#include "personnel/PersonelKaydi.h"
#include "personnel/PersonelKodlamalari.h"
#include "platform/db/UnitOfWork.h"
#include "platform/text/Regional.h"

namespace HesapSonuclari {

namespace {

using T = AlanTuru;
using C = AlanCercevesi;

// Builds the table in screen order: income fields, language fields, deductions. The type decides
// how a value is read, compared and stored, so a count declared as Tutar, such as
// Per_CocukSayisi_0_6, is handled as an amount.
QList<PersonelAlani> alanlariKur() {
  QList<PersonelAlani> a{
      {QStringLiteral("W_Per_Gorevi"), QStringLiteral("Per_Gorev"), T::Liste, C::Gelir},
      {QStringLiteral("W_Per_KadroDurumu"), QStringLiteral("Per_Kadro_Durumu"), T::IslemKodu, C::Gelir},
      {QStringLiteral("W_Islem_Tarihi"), QStringLiteral("Per_Islem_Tarihi"), T::Tarih, C::Gelir},
      {QStringLiteral("W_Per_Derece"), QStringLiteral("Per_Derece"), T::Ondalik, C::Gelir},
      {QStringLiteral("W_Per_Kademe"), QStringLiteral("Per_Kademe"), T::Ondalik, C::Gelir},
      {QStringLiteral("W_Per_Gosterge"), QStringLiteral("Per_Gosterge"), T::Ondalik, C::Gelir},
      {QStringLiteral("W_Per_Ek_G"), QStringLiteral("Per_EkGosterge"), T::Ondalik, C::Gelir},
      {QStringLiteral("W_Per_K_Der"), QStringLiteral("Per_Muktesep_Derece"), T::Ondalik, C::Gelir},
      {QStringLiteral("W_Per_K_Kad"), QStringLiteral("Per_Muktesep_Kademe"), T::Ondalik, C::Gelir},
      {QStringLiteral("W_Per_Muk_Gostergesi"), QStringLiteral("Per_Muktesep_Gos"), T::Tamsayi, C::Gelir},
      {QStringLiteral("W_Per_Muk_EkGos"), QStringLiteral("Per_Muktesep_EkGos"), T::Tamsayi, C::Gelir},
      {QStringLiteral("W_Per_KidemYili"), QStringLiteral("Per_KidemYili"), T::Tamsayi, C::Gelir},
      {QStringLiteral("W_Per_KidemAy"), QStringLiteral("Per_KidemAy"), T::Tutar, C::Gelir},
      {QStringLiteral("ChkVekil"), QStringLiteral("Per_Vekilmi"), T::Bayrak, C::Gelir},
      {QStringLiteral("chkTorbaKadro"), QStringLiteral("Per_TorbaKadro"), T::Bayrak, C::Gelir},
      {QStringLiteral("W_Per_Medeni"), QStringLiteral("Per_MedeniHal"), T::Liste, C::Gelir},
      {QStringLiteral("W_Per_Es_Durumu"), QStringLiteral("Per_Es_Durumu"), T::EsDurumu, C::Gelir},
      {QStringLiteral("chkAileYardim"), QStringLiteral("Per_AileYardim"), T::Bayrak, C::Gelir},
      {QStringLiteral("W_Per_Cocuk_Sayisi_0_6"), QStringLiteral("Per_CocukSayisi_0_6"), T::Tutar, C::Gelir},
      {QStringLiteral("W_Per_Cocuk_Sayisi_7_18"), QStringLiteral("Per_CocukSayisi_7_18"), T::Tutar, C::Gelir},
      {QStringLiteral("W_Per_SakatlikDerecesi"), QStringLiteral("Per_Sakatlik_Derece"), T::Liste, C::Gelir},
      {QStringLiteral("W_Per_Maas_Orani"), QStringLiteral("Per_Maas_Orani_Esas"), T::Metin, C::Gelir},
      {QStringLiteral("W_Per_Maas_Yuzdesi"), QStringLiteral("Per_Maas_Orani"), T::Tutar, C::Gelir},
      {QStringLiteral("chkLojmanTazminatiVar"), QStringLiteral("Per_Lojman_Tazminati_Var"), T::Bayrak, C::Gelir},
      {QStringLiteral("W_Per_Makam_Gosterge"), QStringLiteral("Per_Makam_Gosterge"), T::Ondalik, C::Gelir},
      {QStringLiteral("W_Per_OzelSigorta"), QStringLiteral("Per_Ozel_Sigorta"), T::Tutar, C::Gelir},
      {QStringLiteral("W_Per_Bireysel_Emeklilik"), QStringLiteral("Per_Bireysel_Emeklilik"), T::Tutar, C::Gelir},
      {QStringLiteral("mskOzellestirmeToplami"), QStringLiteral("Per_OzellestirmeToplami"), T::Tutar, C::Gelir},
  };
  for (int k = 1; k <= 6; ++k) {
    // The first language's level control and column carry no number, the others do: k = 1 gives
    // Per_YabanciDil_Gosterge, k = 2 gives Per_YabanciDil_Gosterge2. The date fields below are
    // numbered from 1, so they don't use this suffix.
    const QString ek = k == 1 ? QString() : QString::number(k);
    a.append({QStringLiteral("W_Per_Yabanci_Dil_Goster") + ek, QStringLiteral("Per_YabanciDil_Gosterge") + ek,
              T::DilSeviyesi, C::Dil});
    a.append({QStringLiteral("W_Per_Yabanci_Dil_Baslangic%1").arg(k), QStringLiteral("Per_YDilBaslamaTarihi%1").arg(k),
              T::Tarih, C::Dil});
    a.append({QStringLiteral("W_Per_Yabanci_Dil_Bitis%1").arg(k), QStringLiteral("Per_YDilBitisTarihi%1").arg(k), T::Tarih,
              C::Dil});
  }
  // The unnumbered language dates here are columns of their own, distinct from
  // Per_YDilBaslamaTarihi1 and Per_YDilBitisTarihi1 added by the loop.
  a += QList<PersonelAlani>{
      {QStringLiteral("W_Yab_Dil_Miktari"), QStringLiteral("Per_Yab_Dil_Miktari"), T::Tutar, C::Dil},
      {QStringLiteral("W_Per_Yabanci_Dil_Baslangic"), QStringLiteral("Per_YDilBaslamaTarihi"), T::Tarih, C::Dil},
      {QStringLiteral("W_Per_Yabanci_Dil_Bitis"), QStringLiteral("Per_YDilBitisTarihi"), T::Tarih, C::Dil},

      {QStringLiteral("W_Per_LojmanKesintisi"), QStringLiteral("Per_Lojman_Kes"), T::Tutar, C::Kesinti},
      {QStringLiteral("W_Per_Loj_M2"), QStringLiteral("Per_LojmanM2"), T::Tutar, C::Kesinti},
      {QStringLiteral("W_Per_BuAy_Rap_Gun"), QStringLiteral("Per_Bu_Ay_Rapor_Gun"), T::Tamsayi, C::Kesinti},
      {QStringLiteral("W_Per_Toplam_Rapor_Gun"), QStringLiteral("Per_Toplam_Rapor_Gun"), T::Tamsayi, C::Kesinti},
      {QStringLiteral("W_Per_Sendika_Adi"), QStringLiteral("Per_Sendika_Adi"), T::Liste, C::Kesinti},
      {QStringLiteral("W_Per_Nafaka"), QStringLiteral("Per_Nafaka"), T::Tutar, C::Kesinti},
      {QStringLiteral("W_Per_Oyak_Kesinti_Kodu"), QStringLiteral("Per_Oyak_Kodu"), T::OyakKodu, C::Kesinti},
      {QStringLiteral("W_Per_As_Borc"), QStringLiteral("Per_Askerlik_Borcu"), T::Tutar, C::Kesinti},
      {QStringLiteral("W_Per_Icra_Top"), QStringLiteral("Per_Icra_Top"), T::Tutar, C::Kesinti},
      {QStringLiteral("W_Per_Icra"), QStringLiteral("Per_Icra"), T::Tutar, C::Kesinti},
      {QStringLiteral("chkKefaletKesintisi"), QStringLiteral("Per_Kefalet_Varmi"), T::Bayrak, C::Kesinti},
      {QStringLiteral("chkIlksanKesintisi"), QStringLiteral("Per_Ilksan_Varmi"), T::Bayrak, C::Kesinti},
      {QStringLiteral("W_Per_Ilksan_Ikraz"), QStringLiteral("Per_Ilksan_Ikraz"), T::Tutar, C::Kesinti},
      {QStringLiteral("W_Per_DisiplinCezasi0"), QStringLiteral("Per_Disiplin_Cezasi1"), T::Tutar, C::Kesinti},
      {QStringLiteral("W_Per_DisiplinCezasi1"), QStringLiteral("Per_Disiplin_Cezasi2"), T::Tutar, C::Kesinti},
      {QStringLiteral("W_Per_Silah_Kes"), QStringLiteral("Per_Silah_Kes"), T::Tutar, C::Kesinti},
  };
  return a;
}

// Names the controls whose shown value AlanFarkli compares instead of the current row's stored
// one. The names are those of controls, not of columns.
bool hesaplanan(const QString& kontrol) {
  static const QSet<QString> s{QStringLiteral("W_Per_Gosterge"), QStringLiteral("W_Per_Ek_G"),
                               QStringLiteral("W_Per_Muk_Gostergesi"), QStringLiteral("W_Per_Muk_EkGos")};
  return s.contains(kontrol);
}

}  // namespace

// Built on the first call and kept until the program ends, so the pointers AlanBul returns into it
// stay valid.
const QList<PersonelAlani>& PersonelAlanlari() {
  static const QList<PersonelAlani> a = alanlariKur();
  return a;
}

// The name must match exactly, letter case included; an unknown control gives nullptr, which the
// caller has to check.
const PersonelAlani* AlanBul(const QString& kontrol) {
  for (const PersonelAlani& a : PersonelAlanlari())
    if (a.kontrol == kontrol) return &a;
  return nullptr;
}

// The blank first item is the place ListeYeri gives for an empty stored text; its search for a
// text starts at the item after it.
const QStringList& MedeniHalListesi() {
  static const QStringList l{QString(), QStringLiteral("Evli"), QStringLiteral("Bekar"), QStringLiteral("Dul"),
                             QStringLiteral("İndirimsiz"), QStringLiteral("Bekar(Boş)")};
  return l;
}

// The stored code is used as the list position, so the blank at 0 shifts the items of
// Personel::EsDurumlari() by one: code 1 is its first item.
const QStringList& EsDurumuListesi() {
  static const QStringList l = [] {
    QStringList x{QString()};
    x << Personel::EsDurumlari();
    return x;
  }();
  return l;
}

const QStringList& SakatlikListesi() {
  static const QStringList l{QString(), QStringLiteral("1. Derece"), QStringLiteral("2. Derece"),
                             QStringLiteral("3. Derece")};
  return l;
}

// There is no blank item here because code 0 has a meaning of its own. The order must not change:
// ListeYeri takes the stored code as the position.
const QStringList& OyakListesi() {
  static const QStringList l{QStringLiteral("0- Oyak kesintisi yapılmıyor"),
                             QStringLiteral("1- Yedek subaylar için yapılan kesinti"),
                             QStringLiteral("2- Diğer subaylardan yapılan kesinti (Yedek subay dışında)")};
  return l;
}

// The group arrives as text and is bound as a number. The blank item is added only with the first
// row found, so a group without rows gives an empty list, for which ListeYeri returns -1 even when
// the stored text is empty.
QStringList GorevListesi(const mvx::db::Database& sabitDb, const QString& gorevGrubu) {
  QStringList l;
  for (mvx::db::Cursor c = sabitDb.query(
           QStringLiteral("SELECT GorevKodu FROM GorevTanimlari WHERE GorevGrubu = ? ORDER BY GorevKodu"),
           {MGenel::NullToCurrency(gorevGrubu).toDouble()});
       c.next();) {
    if (l.isEmpty()) l << QString();
    l << MGenel::NullToTrimmedString(c.value(0));
  }
  return l;
}

// Unlike GorevListesi, this has the blank item even when the table has no rows.
QStringList SendikaListesi(const mvx::db::Database& sabitDb) {
  QStringList l{QString()};
  for (mvx::db::Cursor c = sabitDb.query(QStringLiteral("SELECT Sendika_Adi FROM Sendika_Bilgileri ORDER BY Sendika_Kodu"));
       c.next();)
    l << MGenel::NullToTrimmedString(c.value(0));
  return l;
}

// Gives the stored value as display text. A missing or invalid date becomes the empty mask, which
// KutuKayitDegeri turns back into a null value.
QString AlanMetni(const Kayit& satir, const PersonelAlani& alan) {
  switch (alan.tur) {
    case T::Tarih: {
      const QDate t = satir.tarih(alan.sutun);
      return t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("__.__.____");
    }
    case T::Ondalik:
    case T::Tamsayi:
    case T::Tutar:
      return mvx::text::formatGeneral(satir.tutar(alan.sutun));
    default:
      return satir.metin(alan.sutun);
  }
}

// Position in `liste` of the value stored in the row, or -1 when the list has no place for it. The
// list must be the one that belongs to the field, since some types use the stored code directly as
// the position.
int ListeYeri(const QStringList& liste, const Kayit& satir, const PersonelAlani& alan) {
  const QString saklanan = satir.metin(alan.sutun);
  switch (alan.tur) {
    case T::EsDurumu:
    case T::OyakKodu: {
      // The range check keeps an unknown code from pointing past the list: with the three items of
      // OyakListesi, code 2 gives 2 and code 3 gives -1.
      const qint64 kod = satir.tutar(alan.sutun).wholePart();
      return kod >= 0 && kod < liste.size() ? int(kod) : -1;
    }
    case T::DilSeviyesi: {
      if (saklanan.isEmpty()) return 0;
      // Position 0 is kept for an empty stored text, so a non-empty text that resolves to 0 is
      // reported as not found rather than shown as blank.
      const int no = MGenel::DilSeviyesiNo(saklanan);
      return no > 0 && no < liste.size() ? no : -1;
    }
    case T::IslemKodu: {
      if (saklanan.isEmpty()) return 0;
      const int no = MGenel::KadroDurumuIndexBul(liste, saklanan);
      return no > 0 ? no : -1;
    }
    default: {
      // The first item from the second on whose trimmed text equals the stored text.
      if (saklanan.isEmpty()) return liste.isEmpty() ? -1 : 0;
      for (int i = 1; i < liste.size(); ++i)
        if (liste.at(i).trimmed() == saklanan) return i;
      return -1;
    }
  }
}

// Reads the number at the start of the text: an optional sign, digits and one decimal comma; the
// first other character ends it. "12,5 gün" gives 12.5, while "-", "abc" and an empty text give 0.
double Val(const QString& metin) {
  const QString t = metin.trimmed();
  qsizetype n = 0;
  if (n < t.size() && (t[n] == u'-' || t[n] == u'+')) ++n;
  bool ondalik = false;
  while (n < t.size() && (t[n].isDigit() || (!ondalik && t[n] == u','))) {
    if (t[n] == u',') ondalik = true;
    ++n;
  }
  QString sayi = t.left(n);
  sayi.replace(u',', u'.');
  bool tamam = false;
  const double d = sayi.toDouble(&tamam);
  return tamam ? d : 0;
}

// Turns the text of a box into the value to store for its type. The numeric types through Val
// never give null: an empty box becomes 0. Only a date that doesn't parse, the empty mask
// included, gives a null value.
QVariant KutuKayitDegeri(AlanTuru tur, const QString& metin) {
  switch (tur) {
    case T::Tarih: {
      const QDate t = QDate::fromString(metin.trimmed(), QStringLiteral("dd.MM.yyyy"));
      return t.isValid() ? QVariant(t) : QVariant();
    }
    case T::Ondalik:
      return Val(metin);
    case T::Tamsayi:
      return qint64(roundToLongBankers(Val(metin)));
    case T::Tutar:
      return MGenel::NullToCurrency(metin).toDouble();
    // List, code and flag types are passed on as trimmed text; converting it to the column's own
    // type is left to whoever assigns it.
    default:
      return metin.trimmed();
  }
}

// Saves the given column values of one person and month. The first member of each pair in
// `degerler` is a column name, not a control name. `yuklenen` must be the row as the screen loaded
// it, because it decides which columns count as changed.
AlanKaydi PersonelAlanlariniKaydet(const Donem& donem, qint32 perNo, int ay,
                                   const QList<std::pair<QString, QVariant>>& degerler,
                                   const Personel::PersonelGenel& yuklenen, const Cakisma::Soru& soru,
                                   const std::function<void()>& ayniIsteYaz) {
  const auto& baglanti = Personel::PersonelBaglantisi();
  const mvx::db::Database& db = donem.BordroDb;
  // The screen's values over the row as it was loaded: the columns that differ are the user's.
  Personel::PersonelGenel ekran = yuklenen;
  // A column given twice, even in different letter case, is listed once, and its last value
  // stands.
  QStringList verilen;
  for (const auto& [sutun, deger] : degerler) {
    const auto* alan = baglanti.find(sutun);
    // Thrown before the unit of work begins, so one unknown column means that nothing is written.
    if (!alan) throw std::invalid_argument("no such personnel column");
    baglanti.assign(ekran, *alan, deger);
    if (!verilen.contains(sutun, Qt::CaseInsensitive)) verilen << sutun;
  }
  // Only real changes go on: a column loaded as 3 and given as 3 again is dropped here, so a 5
  // that someone else stored meanwhile is not overwritten.
  const QStringList degisen = verilen.isEmpty() ? QStringList() : baglanti.differences(yuklenen, ekran, verilen);
  using Satir = std::optional<Personel::PersonelGenel>;
  // With `ayniIsteYaz` given, the save goes on even without a changed field, because the callback
  // has writes of its own.
  if (degisen.isEmpty() && !ayniIsteYaz) {
    // Nothing to write; a row that is no longer his is still said.
    return Cakisma::SatirOnun(db, Personel::KisiOlarak(yuklenen)) ? AlanKaydi::Kaydedildi : AlanKaydi::SatirYok;
  }
  // The person as loaded, but under the number and month of this call, which are also what the row
  // is read by below.
  Personel::PersonelGenel kimlik = yuklenen;
  kimlik.Per_Sira_No = perNo;
  kimlik.Per_Ay = ay;
  // What goes with the fields (the corrections) writes the shared database's note too: then the
  // unit of work is one over both files.
  const mvx::db::Database& sabit = donem.SabitDb;
  // Two files are needed only when the callback is given and the shared database is open and is
  // not the payroll database itself.
  const bool ortak = ayniIsteYaz && sabit.isOpen() && !(sabit == db);
  const auto kaydet = [&](std::initializer_list<const mvx::db::Database*> dbler) {
    return Cakisma::KisiKaydet(
      db, Personel::KisiOlarak(kimlik), dbler, Satir(yuklenen), [&] { return Personel::PersonelOku(db, perNo, ay); },
      // A row gone meanwhile is no change to ask about: the writer finds it gone.
      [&](const Satir& a, const Satir& b) {
        // Only the columns about to be written are compared, so another user's change to a
        // different column raises no question.
        return a && (b ? !baglanti.differences(*a, *b, degisen).isEmpty() : true);
      },
      soru,
      [&](const Satir& saklanan) {
        // Leaves before the callback runs, so a missing row gets neither its fields nor the
        // callback's writes.
        if (!saklanan) return false;
        // Starts from the row as stored now, not from `ekran`. If someone else changed Per_Derece
        // while this screen changed Per_Nafaka, both changes survive.
        Personel::PersonelGenel kayit = *saklanan;
        QStringList sutunlar = degisen;
        for (const QString& sutun : degisen) {
          const auto* alan = baglanti.find(sutun);
          baglanti.assign(kayit, *alan, baglanti.value(ekran, *alan));
        }
        // The child total depends on both age groups, so it is recomputed after the changed ones
        // are laid over the stored row. It must join `sutunlar` too, as that list names the
        // columns PersonelYaz is given.
        if (sutunlar.contains(QStringLiteral("Per_CocukSayisi_0_6"), Qt::CaseInsensitive) ||
            sutunlar.contains(QStringLiteral("Per_CocukSayisi_7_18"), Qt::CaseInsensitive)) {
          kayit.Per_CocukSayisi = Personel::CocukSayisi(kayit);
          sutunlar << QStringLiteral("Per_CocukSayisi");
        }
        // Runs before the row is written; an exception from it means PersonelYaz is not reached.
        if (ayniIsteYaz) ayniIsteYaz();
        // The list is empty when only the callback had something to write; the save still counts
        // as done.
        if (!sutunlar.isEmpty()) Personel::PersonelYaz(db, kayit, sutunlar);
        return true;
      },
      QStringLiteral("Form_Per_Maas_Ayrinti:Cmd_Save_Gelir_Click"));
  };
  const Cakisma::Sonuc sonuc = ortak ? kaydet({&db, &sabit}) : kaydet({&db});
  switch (sonuc) {
    case Cakisma::Sonuc::Kaydedildi: return AlanKaydi::Kaydedildi;
    case Cakisma::Sonuc::Vazgecildi: return AlanKaydi::Vazgecildi;
    // Leaves the switch, so a save that wrote nothing is reported as SatirYok.
    case Cakisma::Sonuc::Yazilmadi: break;
  }
  return AlanKaydi::SatirYok;
}

// Tells whether a field differs from the month before. `gosterilen` is the text now shown; it
// matters only for the computed controls and the list and text types, the rest compare the two
// stored rows.
bool AlanFarkli(const PersonelAlani& alan, const Kayit& onceki, const Kayit& simdiki, const QString& gosterilen) {
  // Must come before the switch: these fields have numeric types and would otherwise be compared
  // by the current row's stored value.
  if (hesaplanan(alan.kontrol)) return onceki.tutar(alan.sutun) != MGenel::NullToCurrency(gosterilen);
  switch (alan.tur) {
    case T::Ondalik:
    case T::Tamsayi:
    case T::Tutar:
    case T::EsDurumu:
    case T::OyakKodu:
      // Compared as amounts, so a difference in how the number is written, such as 5 and 5,00, is
      // no change.
      return onceki.tutar(alan.sutun) != simdiki.tutar(alan.sutun);
    case T::Bayrak:
      return onceki.bayrak(alan.sutun) != simdiki.bayrak(alan.sutun);
    case T::Tarih:
      return onceki.tarih(alan.sutun) != simdiki.tarih(alan.sutun);
    case T::Liste:
    case T::Metin:
      return onceki.metin(alan.sutun) != gosterilen.trimmed();
    // Staff-status and language-level fields compare the stored codes, since the item shown for a
    // code need not have the same text.
    default:
      return onceki.metin(alan.sutun) != simdiki.metin(alan.sutun);
  }
}

}  // namespace HesapSonuclari
