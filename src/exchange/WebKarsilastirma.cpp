/*
 * Compares a person staged from the web service with his payroll row and names what changed.
 * kalemler() holds the items as a table of comparison functions: FarklariGoster runs through it
 * for the full list with old and new values, while KisiFarkliMi takes part of it, adds rules of
 * its own and stops at the first difference. KurumFarkliMi applies that short check to an
 * institution's staged persons. Related records are read into StagedIliskiler and BordroIliskiler
 * first, then compared by IliskiliFarklar, which needs an existing payroll row.
 */
#include "exchange/WebKarsilastirma.h"

#include "common/Iban.h"
#include "common/Okuyucular.h"
#include "exchange/WebVeriSetleri.h"
#include "personnel/PersonelKodlamalari.h"

namespace WebBordro {

// Copies the row the cursor stands on, column by column under its own name, so the SELECT *
// queries below need no column list. The caller must have had a true next() before.
Satir Satir::oku(const mvx::db::Cursor& c) {
  Satir s;
  for (int i = 0; i < c.columnCount(); ++i) s.koy(c.columnName(i), c.value(i));
  return s;
}

// Loads the code tables once, to be handed to the comparisons of many persons. Texts are trimmed
// here because metinKarsilastir trims both of its sides as well; if an id comes twice, the later
// row's text stands.
KodTablolari KodTablolari::oku(const mvx::db::Database& staging) {
  KodTablolari k;
  const auto doldur = [&](QHash<qint64, QString>& h, const char* sql) {
    for (auto c = staging.query(QString::fromLatin1(sql)); c.next();)
      h.insert(c.value(0).toLongLong(), c.value(1).toString().trimmed());
  };
  doldur(k.unvanlar, "SELECT UNVANID, UnvanKodu FROM Unvanlar");
  doldur(k.branslar, "SELECT PERSONELBRANSID, PersonelBransAciklama FROM PersonelBranslari");
  doldur(k.sendikalar, "SELECT SENDIKAID, SendikaAciklama FROM Sendikalar");
  doldur(k.iller, "SELECT ILID, IlAdi FROM Iller");
  doldur(k.ilceler, "SELECT ILCEID, IlceAdi FROM Ilceler");
  return k;
}

// An id its table lacks gives an empty name. Unlike kodKalemi, which leaves such an item
// uncompared, the caller then compares the empty text with the payroll's name.
IlIlce IlIlceAdiBul(const KodTablolari& kodlar, qint64 ilId, qint64 ilceId) {
  return {kodlar.iller.value(ilId), kodlar.ilceler.value(ilceId)};
}

// Turns the staged status and leaving code into the four payroll values that durumFarkli checks.
// Status 1 or 2 sets a flag, 3 to 9 set the kind and 10 sets the operation code; for example
// status 5 gives kind 7.
PersonelDurumu PersonelDurumuBeklenen(int durum, int ayrilmaKodu) {
  PersonelDurumu b;
  // The first three places are fillers, so that the status itself is the index; the range test
  // below keeps other statuses out of the array.
  static const int turler[] = {0, 0, 0, 1, 9, 7, 5, 6, 2, 3};   // statuses 3..9
  if (durum == 1) b.vekil = true;
  else if (durum == 2) b.torbaKadro = true;
  else if (durum >= 3 && durum <= 9) b.tur = turler[durum];
  // Status 10 wins over the leaving code. With another status the leaving code counts on its own,
  // so status 1 with code 2 gives both the vekil flag and "03-Naklen Başka Bir Kuruma Geçme".
  if (durum == 10) {
    b.islemKodu = QStringLiteral("06-Açığa Alınma");
  } else {
    static const char* const kodlar[] = {"", "02-İşten Ayrılma", "03-Naklen Başka Bir Kuruma Geçme",
                                         "04-Ücretsiz İzine Ayrılma", "05-Askere Gitmek İçin Ayrılma"};
    if (ayrilmaKodu >= 1 && ayrilmaKodu <= 4) b.islemKodu = QString::fromUtf8(kodlar[ayrilmaKodu]);
  }
  return b;
}

// The staged ids and the payroll's class numbers are two different numberings: staged id 1 is
// payroll class 5, the class listeSicilFarkli asks for. An id outside 1 to 5 gives 0.
int HizmetSinifi(int id) {
  switch (id) {
    case 1: return 5;
    case 2: return 1;
    case 3: return 9;
    case 4: return 4;
    case 5: return 3;
    default: return 0;
  }
}

// The ids start at 1 and the array at 0, so id 5 reads place 4, "Yüksek Okul (4 yıllık)". An id
// outside 1 to 9 gives an empty text, which differs from whatever text the payroll row holds.
QString OgrenimDurumu(int id) {
  static const char* const metinler[] = {"İlköğrenim", "Lise", "Yüksek Okul (2 yıllık)", "Yüksek Okul (3 yıllık)",
                                         "Yüksek Okul (4 yıllık)", "Yüksek Okul (5 yıllık)", "Yüksek Okul (6 yıllık)",
                                         "Lisans Üstü - Master", "Lisans Üstü - Doktora"};
  return id >= 1 && id <= 9 ? QString::fromUtf8(metinler[id - 1]) : QString();
}

QString MedeniHal(int id) {
  static const char* const metinler[] = {"Evli", "Bekar", "Dul"};
  return id >= 1 && id <= 3 ? QString::fromLatin1(metinler[id - 1]) : QString();
}

namespace {

QString metin(const QVariant& v) { return MGenel::NullToTrimmedString(v); }
Para tutar(const QVariant& v) { return MGenel::NullToCurrency(v); }
// Ids and codes are read through the currency reader too, so numbers from either database,
// whatever their column type, go through one conversion.
qint64 sayi(const QVariant& v) { return MGenel::NullToCurrency(v).toLongBankers(); }
// Up to 15 significant digits without trailing zeros, so 3.00 shows as "3" and 2.50 as "2.5".
QString sayiMetni(const QVariant& v) { return QString::number(MGenel::NullToCurrency(v).toDouble(), 'g', 15); }
bool bayrak(const QVariant& v) { return MGenel::NullToBoolean(v); }
QString bayrakMetni(bool b) { return b ? QStringLiteral("Evet") : QStringLiteral("Hayır"); }

// A date of either side; the zero date and anything that is no date count as none.
std::optional<QDate> tarih(const QVariant& v) {
  QDate d;
  if (v.typeId() == QMetaType::QDate) d = v.toDate();
  else if (v.typeId() == QMetaType::QDateTime) d = v.toDateTime().date();
  else if (!v.isNull() && v.isValid()) {
    // A text date is judged by its first ten characters, so "2024-03-05 00:00:00" is read as
    // 2024-03-05 and a time behind the date makes no difference. The year-first form is tried
    // before the dotted one.
    const QString t = v.toString().trimmed();
    d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) d = QDate::fromString(t.left(10), QStringLiteral("dd.MM.yyyy"));
  }
  // Folding the zero date into none makes an unset payroll date equal to a missing staged one, so
  // such a pair is not reported as a change.
  if (!d.isValid() || d == SifirTarih()) return std::nullopt;
  return d;
}
QString tarihMetni(const std::optional<QDate>& d) {
  return MGenel::DateToMaskText(d ? QVariant(*d) : QVariant());
}

// What one item compares: both sides in their kind, their display texts, and whether it counts
// in the listing check.
struct Sonuc {
  bool farkli = false;
  // eski is the payroll's value and yeni the staged one. Some items leave both empty because their
  // text alone tells what happened.
  QString eski, yeni;
};

// How the listing check takes an item: as the detail does, through the status map once for the
// four status items, or by the listing's own rule of the registry number.
enum class Listede { Hayir, Evet, Durum, Sicil };

// One row of the item table. A karsilastir that returns nullopt could not compare (a code without
// a text), while farkli = false means compared and equal; both callers report neither. The texts
// are UTF-8 literals.
struct Kalem {
  const char* metin;
  Listede listede;
  std::function<std::optional<Sonuc>(const Satir& st, const Satir& bd, const KodTablolari& k)> karsilastir;
};

// The helpers take the payroll side first, while Kalem::karsilastir gets the staged row first.
// Swapping the two would leave the verdict as it is but exchange the old and new values shown.
Sonuc metinKarsilastir(const QVariant& bd, const QVariant& st) {
  return {metin(bd) != metin(st), metin(bd), metin(st)};
}
// Both sides are compared as amounts, not as texts, so "3" and "3.00" are equal. tutarKarsilastir
// judges the same way and differs in the display text alone.
Sonuc sayiKarsilastir(const QVariant& bd, const QVariant& st) {
  return {tutar(bd) != tutar(st), sayiMetni(bd), sayiMetni(st)};
}
Sonuc tutarKarsilastir(const QVariant& bd, const QVariant& st) {
  return {tutar(bd) != tutar(st), MGenel::FormatAmount(bd), MGenel::FormatAmount(st)};
}
// Compares the parsed dates, so a date value and a text of the same day are equal; two missing
// dates are equal, and a date against none is a change.
Sonuc tarihKarsilastir(const QVariant& bd, const QVariant& st) {
  const auto b = tarih(bd), s = tarih(st);
  return {b != s, tarihMetni(b), tarihMetni(s)};
}

using KF = decltype(Kalem::karsilastir);

// Builds a comparison for a pair of columns. The lambda keeps the bare pointers and lives on in
// the static table of kalemler(), so the names must be string literals or otherwise last as long
// as the program.
KF metinKalemi(const char* bd, const char* st) {
  return [=](const Satir& s, const Satir& b, const KodTablolari&) -> std::optional<Sonuc> {
    return metinKarsilastir(b[QString::fromLatin1(bd)], s[QString::fromLatin1(st)]);
  };
}
// An account: the same IBAN in groups or small letters is no change.
KF hesapKalemi(const char* bd, const char* st) {
  // Both sides go through Iban::SaklananBicim before the comparison, and the texts shown are the
  // converted ones, not those stored in the rows.
  return [=](const Satir& s, const Satir& b, const KodTablolari&) -> std::optional<Sonuc> {
    const QString bdMetin = Iban::SaklananBicim(metin(b[QString::fromLatin1(bd)]));
    const QString stMetin = Iban::SaklananBicim(metin(s[QString::fromLatin1(st)]));
    return Sonuc{bdMetin != stMetin, bdMetin, stMetin};
  };
}
KF sayiKalemi(const char* bd, const char* st) {
  return [=](const Satir& s, const Satir& b, const KodTablolari&) -> std::optional<Sonuc> {
    return sayiKarsilastir(b[QString::fromLatin1(bd)], s[QString::fromLatin1(st)]);
  };
}
// For money columns: the verdict is that of sayiKalemi, but the values are shown as formatted
// amounts.
KF tutarKalemi(const char* bd, const char* st) {
  return [=](const Satir& s, const Satir& b, const KodTablolari&) -> std::optional<Sonuc> {
    return tutarKarsilastir(b[QString::fromLatin1(bd)], s[QString::fromLatin1(st)]);
  };
}
KF tarihKalemi(const char* bd, const char* st) {
  return [=](const Satir& s, const Satir& b, const KodTablolari&) -> std::optional<Sonuc> {
    return tarihKarsilastir(b[QString::fromLatin1(bd)], s[QString::fromLatin1(st)]);
  };
}
// A staged id turned into its text through a code table; uncompared when the table lacks it.
KF kodKalemi(const char* bd, const char* st, QHash<qint64, QString> KodTablolari::*tablo) {
  // The table is named by a pointer to member, because the item list is built once while the code
  // tables arrive with each call.
  return [=](const Satir& s, const Satir& b, const KodTablolari& k) -> std::optional<Sonuc> {
    // constFind tells a missing id from one whose text is empty: the first leaves the item out,
    // the second is compared as an empty text and differs from a filled payroll column.
    const auto i = (k.*tablo).constFind(sayi(s[QString::fromLatin1(st)]));
    if (i == (k.*tablo).cend()) return std::nullopt;
    return metinKarsilastir(b[QString::fromLatin1(bd)], *i);
  };
}
// Two columns reported as one item; a difference in either is enough. Payroll 3 and 1 against
// staged 3 and 2 gives "3/1" as old and "3/2" as new.
KF ciftKalemi(const char* bd1, const char* bd2, const char* st1, const char* st2) {
  return [=](const Satir& s, const Satir& b, const KodTablolari&) -> std::optional<Sonuc> {
    const QVariant b1 = b[QString::fromLatin1(bd1)], b2 = b[QString::fromLatin1(bd2)];
    const QVariant s1 = s[QString::fromLatin1(st1)], s2 = s[QString::fromLatin1(st2)];
    return Sonuc{tutar(b1) != tutar(s1) || tutar(b2) != tutar(s2), sayiMetni(b1) + u'/' + sayiMetni(b2),
                 sayiMetni(s1) + u'/' + sayiMetni(s2)};
  };
}

PersonelDurumu beklenenDurum(const Satir& s) {
  return PersonelDurumuBeklenen(int(sayi(s[QStringLiteral("PERSONELDURUMID")])), int(sayi(s[QStringLiteral("AyrilmaKodu")])));
}
// True as soon as one of the four status columns differs from what the staged status asks for.
// KisiFarkliMi uses it directly, so the listing tests the status once and not four times.
bool durumFarkli(const Satir& s, const Satir& b) {
  const PersonelDurumu e = beklenenDurum(s);
  return sayi(b[QStringLiteral("Per_Ucretli")]) != e.tur || metin(b[QStringLiteral("Per_Kadro_Durumu")]) != e.islemKodu ||
         bayrak(b[QStringLiteral("Per_Vekilmi")]) != e.vekil || bayrak(b[QStringLiteral("Per_TorbaKadro")]) != e.torbaKadro;
}

// The four status items, each reported by its own pair once the map finds any of them different.
KF durumKalemi(int hangi) {
  // `hangi` picks the column: 0 the kind, 1 the operation code, 2 the vekil flag, anything else
  // the torba kadro flag. When the status differs, only the items whose own column differs are
  // reported.
  return [=](const Satir& s, const Satir& b, const KodTablolari&) -> std::optional<Sonuc> {
    if (!durumFarkli(s, b)) return Sonuc{};
    const PersonelDurumu e = beklenenDurum(s);
    switch (hangi) {
      case 0: {
        const QVariant v = b[QStringLiteral("Per_Ucretli")];
        return Sonuc{sayi(v) != e.tur, sayiMetni(v), QString::number(e.tur)};
      }
      case 1: {
        const QString eski = metin(b[QStringLiteral("Per_Kadro_Durumu")]);
        // The new value shows the leaving date in brackets before the code. The date is for
        // display; the verdict rests on the code alone, so a changed leaving date is not reported
        // here.
        return Sonuc{eski != e.islemKodu, eski,
                     u'(' + tarihMetni(tarih(s[QStringLiteral("AyrilmaTarihi")])) + u')' + e.islemKodu};
      }
      case 2: {
        const bool v = bayrak(b[QStringLiteral("Per_Vekilmi")]);
        return Sonuc{v != e.vekil, bayrakMetni(v), bayrakMetni(e.vekil)};
      }
      default: {
        const bool v = bayrak(b[QStringLiteral("Per_TorbaKadro")]);
        return Sonuc{v != e.torbaKadro, bayrakMetni(v), bayrakMetni(e.torbaKadro)};
      }
    }
  };
}

// The items in the order in which FarklariGoster reports them, so moving a row moves its line in
// the list. A new item also needs its Listede value, which decides whether KisiFarkliMi looks at
// it.
const QList<Kalem>& kalemler() {
  using K = KodTablolari;
  // Built on the first call and shared afterwards; the comparisons hold column names and no
  // person's data, so the same list serves all calls.
  static const QList<Kalem> l = {
      {"Vergi No değişmiş", Listede::Evet, metinKalemi("Per_Vergi_No", "VergiNo")},
      {"TC Kimlik No değişmiş", Listede::Evet, metinKalemi("Per_TcKimlikNo", "TCKimlikNo")},
      {"Adı değişmiş", Listede::Evet, metinKalemi("Per_Ad", "Adi")},
      {"Soyadı değişmiş", Listede::Evet, metinKalemi("Per_Soyad", "Soyadi")},
      {"Görev Ünvanı değişmiş", Listede::Evet, kodKalemi("Per_Gorev", "UNVANID", &K::unvanlar)},
      {"Branşı değişmiş", Listede::Evet, kodKalemi("Per_Brans", "PERSONELBRANSID", &K::branslar)},
      {"Sendika değişmiş", Listede::Evet, kodKalemi("Per_Sendika_Adi", "SENDIKAID", &K::sendikalar)},
      {"E-Mail değişmiş", Listede::Evet, metinKalemi("per_Email", "ePosta")},
      {"Cep telefonu değişmiş", Listede::Evet, metinKalemi("Per_Cep_Tel", "CepTelefonu")},
      {"Ev telefonu değişmiş", Listede::Evet, metinKalemi("Per_Ev_Tel", "EvTelefonu")},
      {"Sağlık karnesi seri no değişmiş", Listede::Evet, metinKalemi("Per_KarneSeri", "SaglikKarneSeriNo")},
      {"Sağlık karne no değişmiş", Listede::Evet, metinKalemi("Per_Karne_No", "SaglikKarneNo")},
      {"Sağlık karne bitiş tarihi değişmiş", Listede::Evet, tarihKalemi("Per_Karne_Gecerlilik_Suresi", "SaglikKarnesiBitisTarihi")},
      {"Eş durumu değişmiş", Listede::Evet, sayiKalemi("Per_Es_Durumu", "EsDurumu")},
      {"Personel durumu değişmiş", Listede::Durum, durumKalemi(0)},
      {"İşlem kodu değişmiş", Listede::Durum, durumKalemi(1)},
      {"Vekillik durumu değişmiş", Listede::Durum, durumKalemi(2)},
      {"Torba kadro durumu değişmiş", Listede::Durum, durumKalemi(3)},
      {"Hizmet sınıfı değişmiş", Listede::Evet,
       [](const Satir& s, const Satir& b, const KodTablolari&) -> std::optional<Sonuc> {
         // The staged id is translated before it is compared: staged id 5 stands for class 3, so a
         // payroll class of 3 is no change.
         const QVariant v = b[QStringLiteral("Per_Sinifi")];
         const int e = HizmetSinifi(int(sayi(s[QStringLiteral("HIZMETSINIFID")])));
         return Sonuc{sayi(v) != e, sayiMetni(v), QString::number(e)};
       }},
      {"Öğrenim durumu değişmiş", Listede::Evet,
       [](const Satir& s, const Satir& b, const KodTablolari&) -> std::optional<Sonuc> {
         return metinKarsilastir(b[QStringLiteral("Per_OgrenimDurumu")],
                                 OgrenimDurumu(int(sayi(s[QStringLiteral("OGRENIMDURUMID")]))));
       }},
      {"Medeni hali değişmiş", Listede::Evet,
       [](const Satir& s, const Satir& b, const KodTablolari&) -> std::optional<Sonuc> {
         return metinKarsilastir(b[QStringLiteral("Per_MedeniHal")], MedeniHal(int(sayi(s[QStringLiteral("MedeniHali")]))));
       }},
      {"Maaş Derece/Kademe Değişmiş", Listede::Evet, ciftKalemi("Per_Derece", "Per_Kademe", "MaasaEsasDerece", "MaasaEsasKademe")},
      {"Emekli Derece/Kademe Değişmiş", Listede::Evet,
       ciftKalemi("Per_Muktesep_Derece", "Per_Muktesep_Kademe", "EmekliEsasDerece", "EmekliEsasKademe")},
      {"Kıdem Yılı Değişmiş", Listede::Evet,
       [](const Satir& s, const Satir& b, const KodTablolari&) -> std::optional<Sonuc> {
         Sonuc r = sayiKarsilastir(b[QStringLiteral("Per_KidemYili")], s[QStringLiteral("KidemYili")]);
         // A staged seniority of zero is taken as not given. Payroll 12 against staged 0 is no
         // change, against staged 13 it is.
         r.farkli = r.farkli && tutar(s[QStringLiteral("KidemYili")]) > Para();
         return r;
       }},
      {"0-6 Yaş Çocuk Sayısı Değişmiş", Listede::Evet, sayiKalemi("Per_CocukSayisi_0_6", "CocukSayisi06")},
      {"7-18 Yaş Çocuk Sayısı Değişmiş", Listede::Evet, sayiKalemi("Per_CocukSayisi_7_18", "CocukSayisi718")},
      {"Sakatlık derecesi değişmiş", Listede::Evet, sayiKalemi("Per_Sakatlik_Derece", "SakatlikDerecesi")},
      {"Oyak kodu değişmiş", Listede::Evet, sayiKalemi("Per_Oyak_Kodu", "OyakKesintiTuru")},
      {"Kefalet durumu değişmiş", Listede::Evet,
       [](const Satir& s, const Satir& b, const KodTablolari&) -> std::optional<Sonuc> {
         const bool var = bayrak(b[QStringLiteral("Per_Kefalet_Varmi")]);
         const Para st = tutar(s[QStringLiteral("Kefalet")]);
         // A flag against an amount: a change is the flag set with a staged 0, or unset with a
         // staged value of exactly 1. With the flag unset, a staged 2 is not reported.
         return Sonuc{(var && st == Para()) || (!var && st == Para(1)), {}, {}};
       }},
      {"Toplam rapor günü değişmiş", Listede::Hayir, sayiKalemi("Per_Toplam_Rapor_Gun", "ToplamRapor")},
      {"Saymanlık Kişi Kodu değişmiş", Listede::Evet, metinKalemi("Per_Saymanlik_Personel_Karti", "SaymanlikKisiNo")},
      {"SSK sicil no değişmiş", Listede::Evet, metinKalemi("Per_SSK_Sicil_No", "SSKSicilNo")},
      {"Emekli sicil no değişmiş", Listede::Evet, metinKalemi("Per_Emekli_Sicil_No", "EmekliSicilNo")},
      {"Sendika sicil no değişmiş", Listede::Evet, metinKalemi("Per_Sendika_No", "SendikaNo")},
      {"Banka Hesap no değişmiş", Listede::Evet, hesapKalemi("Per_Banka_Hesap_No", "BankaHesapNo")},
      {"İlksandan Ayrılmış", Listede::Hayir,
       [](const Satir& s, const Satir& b, const KodTablolari&) -> std::optional<Sonuc> {
         // The flag is held against the presence of a staged number. This item and the next need
         // opposite values of the flag, so a person gets one of them at most.
         return Sonuc{bayrak(b[QStringLiteral("Per_Ilksan_Varmi")]) && metin(s[QStringLiteral("IlksanNo")]).isEmpty(), {}, {}};
       }},
      {"İlksana Üye Olmuş", Listede::Hayir,
       [](const Satir& s, const Satir& b, const KodTablolari&) -> std::optional<Sonuc> {
         return Sonuc{!bayrak(b[QStringLiteral("Per_Ilksan_Varmi")]) && !metin(s[QStringLiteral("IlksanNo")]).isEmpty(), {}, {}};
       }},
      {"İlksan sicil no değişmiş", Listede::Evet, metinKalemi("Per_Ilksan_Sicil_No", "IlksanNo")},
      {"İşe İlk Giriş tarihi değişmiş", Listede::Evet, tarihKalemi("Per_Ise_Ilk_Giris_Tarihi", "MemuriyeteGirisTarihi")},
      {"Kuruma Giriş tarihi değişmiş", Listede::Evet, tarihKalemi("Per_Kurulusa_Ilk_Giris_Tarihi", "KurumaGirisTarihi")},
      {"Mebsis/Sicil no değişmiş", Listede::Sicil,
       [](const Satir& s, const Satir& b, const KodTablolari&) -> std::optional<Sonuc> {
         const QVariant mebsis = b[QStringLiteral("Per_Mebsis_No")];
         // The detail takes Per_Kurulus_Sicil_No when Per_Mebsis_No is empty. The listing chooses
         // by service class instead (listeSicilFarkli), hence Listede::Sicil, which keeps this
         // rule out of KisiFarkliMi's loop.
         return metinKarsilastir(metin(mebsis).isEmpty() ? b[QStringLiteral("Per_Kurulus_Sicil_No")] : mebsis,
                                 s[QStringLiteral("SicilNo")]);
       }},
      {"Özelleştirme Toplamı değişmiş", Listede::Evet, tutarKalemi("Per_OzellestirmeToplami", "OzellestirmeTutari")},
      {"Bireysel Emeklilik değişmiş", Listede::Evet, tutarKalemi("Per_Bireysel_Emeklilik", "BireyselEmeklillik")},
      {"İlksan İlkraz değişmiş", Listede::Evet, tutarKalemi("Per_Ilksan_Ikraz", "IlksanIkraz")},
      {"Lojman kesintisi değişmiş", Listede::Evet, tutarKalemi("Per_Lojman_Kes", "LojmanKesintisi")},
      {"Lojman M2 değişmiş", Listede::Evet, sayiKalemi("Per_LojmanM2", "LojmanAlani")},
      {"Özel sigorta toplamı değişmiş", Listede::Evet, tutarKalemi("Per_Ozel_Sigorta_Top", "OzelSigortaToplami")},
      {"Özel sigorta taksiti değişmiş", Listede::Evet, tutarKalemi("Per_Ozel_Sigorta", "OzelSigortaTaksiti")},
      {"Özel sigorta ödenen değişmiş", Listede::Evet, tutarKalemi("Per_Ozel_Sigorta_Odenen", "OzelSigortaOdenen")},
      {"Özel sigorta poliçe tarihi değişmiş", Listede::Evet,
       [](const Satir& s, const Satir& b, const KodTablolari&) -> std::optional<Sonuc> {
         return Sonuc{tutar(b[QStringLiteral("Per_OzelSigortaPolice")]) != tutar(s[QStringLiteral("OzelSigortaPolice")]), {}, {}};
       }},
      {"Askerlik Toplamı değişmiş", Listede::Evet, tutarKalemi("Per_Askerlik_Borcu_Top", "AskerlikToplami")},
      {"Askerlik Taksiti değişmiş", Listede::Evet, tutarKalemi("Per_Askerlik_Borcu", "AskerlikTaksiti")},
      {"Askerlik Ödenen değişmiş", Listede::Evet, tutarKalemi("Per_Askerlik_Odenen", "AskerlikOdenen")},
      {"2.Görev değişmiş", Listede::Evet, tutarKalemi("Per_Gorev_2", "IkinciGorevTutari")},
      {"Tayın Bedeli değişmiş", Listede::Evet, sayiKalemi("Per_Tayin_Cesidi", "TayinBedeliTuru")},
  };
  return l;
}

// The listing's own items: the postal code and the home address in three trimmed lines (the
// staged address cut at 30 and 60 characters, then the province and district).
bool listeyeOzguFarkli(const Satir& s, const Satir& b) {
  // These parts are not in kalemler(), so a person who differs in them alone is marked by
  // KisiFarkliMi though FarklariGoster names nothing.
  if (metin(b[QStringLiteral("Per_Posta_Kodu")]) != metin(s[QStringLiteral("PostaKodu")])) return true;
  const Personel::AdresSatirlari bd = Personel::AdresCoz(b[QStringLiteral("Per_Ev_Adres")].toString());
  // The address is cut before it is trimmed, so leading blanks count towards the first 30
  // characters. Of a text of 70 characters the last 10 are not compared.
  const QString ev = s[QStringLiteral("EvAdresi")].toString();
  const Personel::AdresSatirlari st = {ev.left(30).trimmed(), ev.mid(30, 30).trimmed(),
                                       metin(s[QStringLiteral("IlIlce")])};
  return bd != st;
}

// The registry number of the listing: Per_Mebsis_No for service class 5, else Per_Kurulus_Sicil_No.
bool listeSicilFarkli(const Satir& s, const Satir& b) {
  // The class asked for is the payroll row's own, not the staged one. A class 5 person with an
  // empty Per_Mebsis_No is compared as empty here, without the fallback the detail has.
  const QVariant bd = sayi(b[QStringLiteral("Per_Sinifi")]) == 5 ? b[QStringLiteral("Per_Mebsis_No")]
                                                                  : b[QStringLiteral("Per_Kurulus_Sicil_No")];
  return metin(bd) != metin(s[QStringLiteral("SicilNo")]);
}

}  // namespace

// Returns the texts of the differing items and, when `alici` is set, hands it the same text with
// the old and new values, in the same order. An empty list means that no compared item differs.
QStringList FarklariGoster(const Satir& staged, const std::optional<Satir>& bordro, const KodTablolari& kodlar,
                           const DegisiklikAlici& alici) {
  QStringList liste;
  // A payroll row without a first name counts as no row. The person is then a new appointment and
  // that is his single entry, since comparing with an empty row would report nearly all he has.
  if (!bordro || metin((*bordro)[QStringLiteral("Per_Ad")]).isEmpty()) {
    liste << QStringLiteral("Yeni Atama");
    if (alici) alici({QStringLiteral("Yeni Atama"), {}, {}});
    return liste;
  }
  for (const Kalem& k : kalemler()) {
    const auto r = k.karsilastir(staged, *bordro, kodlar);
    // An item that could not be compared is passed over like an equal one, so a staged code
    // missing from its table is not reported.
    if (!r || !r->farkli) continue;
    const QString m = QString::fromUtf8(k.metin);
    liste << m;
    if (alici) alici({m, r->eski, r->yeni});
  }
  return liste;
}

// Answers yes or no for the listing and leaves at the first difference, the status and the
// registry number first. It needs a payroll row; a person without one is settled by the caller, as
// KurumFarkliMi does.
bool KisiFarkliMi(const Satir& staged, const Satir& bordro, const KodTablolari& kodlar) {
  if (durumFarkli(staged, bordro) || listeSicilFarkli(staged, bordro)) return true;
  for (const Kalem& k : kalemler()) {
    // Leaves out the status and registry items, tested above by their own rules, and those marked
    // Hayir. A person whose total of report days alone differs is therefore not marked, although
    // FarklariGoster would name it.
    if (k.listede != Listede::Evet) continue;
    const auto r = k.karsilastir(staged, bordro, kodlar);
    if (r && r->farkli) return true;
  }
  return listeyeOzguFarkli(staged, bordro);
}

// Finds the person by identity number within the month, for the comparisons that start from the
// staged side. The number is trimmed because the query looks for an exact match; of several rows
// the first one returned is taken.
std::optional<Satir> BordroSatiriTcIle(const mvx::db::Database& bordroDb, int ay, const QString& tc) {
  auto c = bordroDb.query(QStringLiteral("SELECT * FROM Personel_Genel WHERE Per_Ay = ? AND Per_TcKimlikNo = ?"),
                          {ay, tc.trimmed()});
  if (!c.next()) return std::nullopt;
  return Satir::oku(c);
}

std::optional<Satir> BordroSatiri(const mvx::db::Database& bordroDb, int ay, int perSiraNo) {
  // The parameters follow the order of the question marks, number before month, the other way
  // round from BordroSatiriTcIle. Both are integers, so a swap would run without an error and find
  // the wrong row.
  auto c = bordroDb.query(QStringLiteral("SELECT * FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                          {perSiraNo, ay});
  if (!c.next()) return std::nullopt;
  return Satir::oku(c);
}

// True when the institution needs attention: the head counts differ, a staged person has no
// payroll row in the month, or KisiFarkliMi finds a difference.
bool KurumFarkliMi(const mvx::db::Database& staging, qint64 kurumId, const mvx::db::Database& bordroDb, int ay,
                   const KodTablolari& kodlar) {
  const qint64 stagedSayi =
      staging.lookup(QStringLiteral("SELECT COUNT(PERSONELID) FROM Personeller WHERE KURUMID = ?"), {kurumId}).toLongLong();
  const qint64 bordroSayi =
      bordroDb.lookup(QStringLiteral("SELECT COUNT(Per_Sira_No) FROM Personel_Genel WHERE Per_Ay = ?"), {ay}).toLongLong();
  // The loop below walks the staged persons alone, so somebody present only in the payroll shows
  // up through the count. With 40 staged and 41 payroll rows the answer is given here without
  // reading a person.
  if (stagedSayi != bordroSayi) return true;
  for (auto c = staging.query(QStringLiteral("SELECT * FROM Personeller WHERE KURUMID = ? ORDER BY PERSONELID"), {kurumId});
       c.next();) {
    const Satir st = Satir::oku(c);
    // One payroll query per staged person, which is why the loop returns at the first difference.
    const auto bd = BordroSatiriTcIle(bordroDb, ay, metin(st[QStringLiteral("TCKimlikNo")]));
    if (!bd || KisiFarkliMi(st, *bd, kodlar)) return true;
  }
  return false;
}

// ---- related records ---------------------------------------------------------------------------

QString DinMetni(int kod) {
  // A code outside 1 to 3, a missing one read as 0 included, becomes "Diğer" and not an empty text
  // as in KanGrubuMetni, so it differs from a payroll row where the religion is blank.
  static const char* const m[] = {"İslam", "Hristiyan", "Musevi"};
  return kod >= 1 && kod <= 3 ? QString::fromUtf8(m[kod - 1]) : QStringLiteral("Diğer");
}

QString KanGrubuMetni(int kod) {
  static const char* const m[] = {"A(Rh+)", "A(Rh-)", "B(Rh+)", "B(Rh-)", "AB(Rh+)", "AB(Rh-)", "0(Rh+)", "0(Rh-)"};
  return kod >= 1 && kod <= 8 ? QString::fromLatin1(m[kod - 1]) : QString();
}

// Anything but a capital "E" gives 1, an empty text included.
int CinsiyetKodu(const QString& staged) { return staged.trimmed() == u"E" ? 0 : 1; }

QString YakinlikMetni(int kod) {
  static const char* const m[] = {"1-Çocuğu", "2-Eşi", "3-Annesi", "4-Babası"};
  return kod >= 1 && kod <= 4 ? QString::fromUtf8(m[kod - 1]) : QString();
}

// The payroll's numbers have gaps, so a table is needed: code 2 gives 22, code 3 gives 24 and code
// 9 gives 43. A code outside 1 to 10 gives 0.
int YararlanmaNedeniKodu(int kod) {
  static const int m[] = {21, 22, 24, 25, 26, 27, 28, 29, 43, 44};
  return kod >= 1 && kod <= 10 ? m[kod - 1] : 0;
}

namespace {

// Reads the whole result into memory in the order of the query; callers that count positions
// depend on the ORDER BY they pass.
QList<Satir> satirlar(const mvx::db::Database& db, const QString& sql, const mvx::db::Params& p) {
  QList<Satir> l;
  for (auto c = db.query(sql, p); c.next();) l << Satir::oku(c);
  return l;
}

// Reports one item: its text to the list and, with a sink, a change row.
struct Bildirici {
  // Both members are references, so a Bildirici must not outlive the list and the sink it was made
  // with.
  QStringList& liste;
  const DegisiklikAlici& alici;
  // Reports without asking whether anything differs; for items whose caller has already decided.
  // The overload with a Sonuc does the asking.
  void operator()(const QString& metin, const QString& eski = {}, const QString& yeni = {}) const {
    liste << metin;
    if (alici) alici({metin, eski, yeni});
  }
  void operator()(const QString& m, const Sonuc& r) const {
    if (r.farkli) (*this)(m, r.eski, r.yeni);
  }
};

}  // namespace

// Gathers what IliskiliFarklar needs of the staged side. Without a civil registry row `nufus`
// stays unset and that whole block is skipped later, whereas the lists simply stay empty.
StagedIliskiler StagedIliskileriOku(const mvx::db::Database& st, double id) {
  StagedIliskiler r;
  const auto nufus = satirlar(st, QStringLiteral("SELECT * FROM PersonelNufusBiligileri WHERE PERSONELID = ? ORDER BY PERSONELID"), {id});
  if (!nufus.isEmpty()) r.nufus = nufus.first();
  // The order matters: IliskiliFarklar numbers the garnishments by their place in this list and
  // takes the first alimony row from it.
  r.icraNafaka = satirlar(st, QStringLiteral("SELECT * FROM PersonelIcraNafaka WHERE PERSONELID = ? ORDER BY PERSONELICRANAFAKID"), {id});
  r.yabanciDiller = satirlar(st, QStringLiteral("SELECT * FROM PersonelYabanciDilleri WHERE PERSONELID = ? ORDER BY YabanciDilKodu"), {id});
  r.emekliKesenekleri = satirlar(st, QStringLiteral("SELECT * FROM PersonelEmekliKesenekleri WHERE PERSONELID = ? ORDER BY Ay"), {id});
  // The place in this order is matched with the payroll's Per_Yak_Sira, so another sorting would
  // compare different relatives with each other.
  r.yakinlar = satirlar(st, QStringLiteral("SELECT * FROM PersonelYakinlari WHERE PERSONELID = ? ORDER BY PERSONELYAKINID"), {id});
  return r;
}

// The payroll side of the same records. Only the garnishments are asked for by month; promotion
// data, retirement deductions and relatives are looked up by the person's number alone.
BordroIliskiler BordroIliskileriOku(const mvx::db::Database& db, int no, int ay) {
  BordroIliskiler r;
  auto t = satirlar(db, QStringLiteral("SELECT * FROM Personel_Terfi_Bilgileri WHERE Per_Sira_No = ?"), {no});
  if (!t.isEmpty()) r.terfi = t.first();
  auto e = satirlar(db, QStringLiteral("SELECT * FROM Personel_EmekliKesintileri WHERE Per_Sira_No = ?"), {no});
  if (!e.isEmpty()) r.emekliKesinti = e.first();
  // Keyed by Per_Icra_No, so that the comparison can look up the garnishment of a given rank
  // instead of relying on row order.
  for (const Satir& s : satirlar(db, QStringLiteral("SELECT * FROM Personel_Icra WHERE Per_Sira_No = ? AND Per_Ay = ?"), {no, ay}))
    r.icralar.insert(int(sayi(s[QStringLiteral("Per_Icra_No")])), s);
  for (const Satir& s : satirlar(db, QStringLiteral("SELECT * FROM Akrabalar WHERE Per_Sira = ?"), {no}))
    r.akrabalar.insert(int(sayi(s[QStringLiteral("Per_Yak_Sira")])), s);
  return r;
}

// Appends to `liste` and does not clear it, so it can follow FarklariGoster. `staged` supplies the
// promotion dates; the other staged values come from `st`. The blocks do not depend on each other,
// and their order is the order of the report.
void IliskiliFarklar(const Satir& staged, const Satir& bordro, const StagedIliskiler& st, const BordroIliskiler& bd,
                     const KodTablolari& kodlar, QStringList& liste, const DegisiklikAlici& alici) {
  const Bildirici bildir{liste, alici};
  const auto S = [](const char* a) { return QString::fromLatin1(a); };

  // Promotion start dates.
  {
    const char* const staged3[] = {"MaasaEsasTerfiTarihi", "EmekliEsasTerfiTarihi", "KidemBaslamaTarihi"};
    const char* const bordro3[] = {"Per_Fiili_Bas_Tar", "Per_Emekli_Bas_Tar", "Per_Kidem_Bas_Tar"};
    bool farkli = false;
    for (int i = 0; i < 3; ++i) {
      const auto s = tarih(staged[S(staged3[i])]);
      // With a promotion row the dates must match, none against none included. Without one a
      // staged date is a change by itself, while three missing staged dates report nothing. The
      // three dates give one entry.
      farkli = farkli || (bd.terfi ? tarih((*bd.terfi)[S(bordro3[i])]) != s : s.has_value());
    }
    if (farkli) bildir(QStringLiteral("Terfi başlama tarihleri değişmiş"));
  }

  // Civil registry.
  if (st.nufus) {
    const Satir& n = *st.nufus;
    const struct {
      const char* metin;
      const char* bd;
      const char* st;
    } metinler[] = {{"Nüfus cüzdan seri no değişmiş", "Per_Nufus_Seri_No", "CuzdanSeriNo"},
                    {"Baba adı değişmiş", "Per_Baba_Adi", "BabaAdi"},
                    {"Ana adı değişmiş", "Per_Ana_Adi", "AnaAdi"},
                    {"Doğum yeri değişmiş", "Per_Dogum_Yeri", "DogumYeri"}};
    for (const auto& m : metinler) bildir(QString::fromUtf8(m.metin), metinKarsilastir(bordro[S(m.bd)], n[S(m.st)]));
    // The payroll column is cut to its first letter, so a written-out word matches the staged
    // letter. The staged side is taken whole.
    bildir(QStringLiteral("Cinsiyeti değişmiş"),
           metinKarsilastir(metin(bordro[S("Per_Nufus_Cinsiyet")]).left(1), n[S("Cinsiyeti")]));
    bildir(QStringLiteral("Önceki soyadı değişmiş"), metinKarsilastir(bordro[S("Per_Kizlik_Soyadi")], n[S("OncekiSoyadi")]));
    bildir(QStringLiteral("Dini değişmiş"), metinKarsilastir(bordro[S("Per_Din")], DinMetni(int(sayi(n[S("Dini")])))));
    bildir(QStringLiteral("Kan Grubu değişmiş"),
           metinKarsilastir(bordro[S("Per_Kan_Grup")], KanGrubuMetni(int(sayi(n[S("KanGrubu")])))));
    // The staged row holds ids and the payroll row names. An id missing from the tables becomes an
    // empty name, reported as a change if the payroll has a name there.
    const IlIlce yer = IlIlceAdiBul(kodlar, sayi(n[S("Ili")]), sayi(n[S("Ilcesi")]));
    bildir(QStringLiteral("Nüfus kayıt ili değişmiş"), metinKarsilastir(bordro[S("Per_Il")], yer.ilAdi));
    bildir(QStringLiteral("Nüfus kayıt ilçesi değişmiş"), metinKarsilastir(bordro[S("Per_Ilce")], yer.ilceAdi));
    const struct {
      const char* metin;
      const char* bd;
      const char* st;
    } sonrakiler[] = {{"Nüfus mahalle/köy değişmiş", "Per_Mahalle_Koy", "MahalleKoy"},
                      {"Nüfus cilt no değişmiş", "Per_Nufus_Cilt", "CiltNo"},
                      {"Nüfus aile sıra no değişmiş", "Per_Aile_Sira_No", "AileSiraNo"},
                      {"Nüfus sıra no değişmiş", "Per_Nufus_Sira_No", "SiraNo"}};
    for (const auto& m : sonrakiler) bildir(QString::fromUtf8(m.metin), metinKarsilastir(bordro[S(m.bd)], n[S(m.st)]));
    bildir(QStringLiteral("Nüfus veriliş tarihi değişmiş"),
           tarihKarsilastir(bordro[S("Per_Nufus_Verilis_Tarih")], n[S("CuzdanVerilisTarihi")]));
    bildir(QStringLiteral("Nüfus veriliş nedeni değişmiş"),
           metinKarsilastir(bordro[S("Per_Nufus_Verilis_Nedeni")], n[S("VerilisNedeni")]));
    bildir(QStringLiteral("Nüfus verildiği yer değişmiş"), metinKarsilastir(bordro[S("Per_Verildigi_Nufus")], n[S("VerildigiYer")]));
    bildir(QStringLiteral("Nüfus kayıt no değişmiş"), metinKarsilastir(bordro[S("Per_Nufus_Kayit_No")], n[S("KayitNo")]));
  }

  // Alimony: the first row of kind 2.
  for (const Satir& r : st.icraNafaka) {
    // Without a row of kind 2 nothing is compared, so alimony that exists in the payroll alone is
    // not reported.
    if (sayi(r[S("Turu")]) != 2) continue;
    // The staged office name is cut to 15 characters for the comparison and the display, the
    // payroll's is not. The garnishments below compare the office name uncut.
    bildir(QStringLiteral("Nafaka icra dairesi değişmiş"),
           metinKarsilastir(bordro[S("Per_NafakaDairesi")], metin(r[S("IcraDairesi")]).left(15)));
    bildir(QStringLiteral("Nafaka dosya no değişmiş"), metinKarsilastir(bordro[S("Per_NafakaDosyaNo")], r[S("DosyaNo")]));
    bildir(QStringLiteral("Nafaka icra daire kodu değişmiş"),
           metinKarsilastir(bordro[S("Per_NafakaDaireKodu")], r[S("IcraDaireKodu")]));
    bildir(QStringLiteral("Nafaka karşı saymanlık no değişmiş"),
           metinKarsilastir(bordro[S("Per_NafakaKarsiSaymanlikNo")], r[S("KarsiSaymanlikKodu")]));
    bildir(QStringLiteral("Nafaka taksiti değişmiş"), tutarKarsilastir(bordro[S("Per_Nafaka")], r[S("AylikOdemeMiktari")]));
    // Ends the search after the first alimony row; the payroll row has one set of alimony columns,
    // so a second one would be compared with the same values.
    break;
  }

  // Foreign languages; a code outside 1..7 names no payroll column and is passed over.
  for (const Satir& r : st.yabanciDiller) {
    const int kod = int(sayi(r[S("YabanciDilKodu")]));
    const int seviye = int(sayi(r[S("YabanciDilSeviyesi")]));
    // A level of zero or less skips the language altogether, its dates included, even when the
    // payroll row still holds a level for it.
    if (seviye <= 0 || kod < 1 || kod > 7) continue;
    // Code 7 has its own columns without a number and is compared by amount where the other
    // languages are compared by level.
    if (kod == 7) {
      bildir(QStringLiteral("Bulgarca değişmiş"), tutarKarsilastir(bordro[S("Per_Yab_Dil_Miktari")], r[S("YabanciDilTutari")]));
      bildir(QStringLiteral("Bulgarca başlama tarihi değişmiş"),
             tarihKarsilastir(bordro[S("Per_YDilBaslamaTarihi")], r[S("YabanciDilBaslamaTarihi")]));
      bildir(QStringLiteral("Bulgarca bitiş tarihi değişmiş"),
             tarihKarsilastir(bordro[S("Per_YDilBitisTarihi")], r[S("YabanciDilBitisTarihi")]));
      continue;
    }
    static const char* const adlar[] = {"İngilizce ", "Almanca ", "Fransızca ", "İtalyanca ", "İspanyolca ", "Y.Dil(Diğer) "};
    const QString ad = QString::fromUtf8(adlar[kod - 1]);
    // The level column of code 1 has no number, but the date columns below carry it for code 1
    // too: Per_YabanciDil_Gosterge goes with Per_YDilBaslamaTarihi1, and Per_YabanciDil_Gosterge3
    // with Per_YDilBaslamaTarihi3.
    const QString ek = kod == 1 ? QString() : QString::number(kod);
    // The staged level is a number; KodHarfKarsiligi turns it into the form compared with the
    // payroll column.
    bildir(ad + QStringLiteral("seviyesi değişmiş"),
           metinKarsilastir(bordro[QStringLiteral("Per_YabanciDil_Gosterge") + ek], KodHarfKarsiligi(seviye)));
    bildir(ad + QStringLiteral("başlama tarihi değişmiş"),
           tarihKarsilastir(bordro[QStringLiteral("Per_YDilBaslamaTarihi%1").arg(kod)], r[S("YabanciDilBaslamaTarihi")]));
    bildir(ad + QStringLiteral("bitiş tarihi değişmiş"),
           tarihKarsilastir(bordro[QStringLiteral("Per_YDilBitisTarihi%1").arg(kod)], r[S("YabanciDilBitisTarihi")]));
  }

  // Retirement deductions: one item; a month outside 1..12 names no column and counts as changed.
  if (!st.emekliKesenekleri.isEmpty()) {
    // A missing payroll row is a change in itself. The test at the top of the loop then leaves
    // before bd.emekliKesinti is dereferenced, so it must stay ahead of the comparison.
    bool farkli = !bd.emekliKesinti;
    for (const Satir& r : st.emekliKesenekleri) {
      if (farkli) break;
      const qint64 ay = sayi(r[S("Ay")]);
      // The range test comes first, so a column name is built for months 1 to 12 only; month 3
      // reads Per_Devlet3 and Per_Personel3. Months without a staged row are not looked at.
      farkli = ay < 1 || ay > 12 ||
               tutar((*bd.emekliKesinti)[QStringLiteral("Per_Devlet%1").arg(ay)]) != tutar(r[S("DevletKesentisi")]) ||
               tutar((*bd.emekliKesinti)[QStringLiteral("Per_Personel%1").arg(ay)]) != tutar(r[S("KisiKesintisi")]);
    }
    if (farkli) bildir(QStringLiteral("Emekli kesenekleri değişmiş"));
  }

  // Garnishments: the rows of kind 1 by rank.
  int sira = 0;
  for (const Satir& r : st.icraNafaka) {
    if (sayi(r[S("Turu")]) != 1) continue;
    // Counts the rows of kind 1 alone, so alimony rows in between do not shift the rank: kinds 1,
    // 2, 1 give ranks 1 and 2. Payroll garnishments beyond the last staged rank are not looked at.
    ++sira;
    const auto i = bd.icralar.constFind(sira);
    if (i == bd.icralar.cend()) {
      // Done without `bildir` because the two texts differ: the list gets the general "İcra
      // değişmiş" and the sink the numbered one, such as "2.İcra yeni". Two new garnishments put
      // the general text into the list twice.
      liste << QStringLiteral("İcra değişmiş");
      if (alici) alici({QStringLiteral("%1.İcra yeni").arg(sira), {}, {}});
      continue;
    }
    const Satir& b = *i;
    const QString k = QString::number(sira);
    bildir(k + QStringLiteral(".İcra dairesi değişmiş"), metinKarsilastir(b[S("Per_Icra_Dairesi")], r[S("IcraDairesi")]));
    bildir(k + QStringLiteral(".İcra dosya no değişmiş"), metinKarsilastir(b[S("Per_Icra_Dosya_No")], r[S("DosyaNo")]));
    bildir(k + QStringLiteral(".İcra daire kodu değişmiş"), metinKarsilastir(b[S("Per_Icra_DaiKod")], r[S("IcraDaireKodu")]));
    bildir(k + QStringLiteral(".İcra karşı saymanlık kodu değişmiş"),
           metinKarsilastir(b[S("Per_Karsi_Saymanlik_Kodu")], r[S("KarsiSaymanlikKodu")]));
    bildir(k + QStringLiteral(".İcra toplamı tutarı değişmiş"), tutarKarsilastir(b[S("Per_Toplam_Tutar")], r[S("ToplamBorc")]));
    bildir(k + QStringLiteral(".İcra toplam ödenen değişmiş"), tutarKarsilastir(b[S("Per_Toplam_Kesilen")], r[S("ToplamOdenen")]));
    bildir(k + QStringLiteral(".İcra taksiti değişmiş"), tutarKarsilastir(b[S("Per_Taahhut_Tutari")], r[S("AylikOdemeMiktari")]));
    // The two parts of the rate are compared as one text such as "1/4". sayiMetni writes both
    // sides alike, so 1 and 1.00 make no difference.
    bildir(k + QStringLiteral(".İcra oranı değişmiş"),
           metinKarsilastir(sayiMetni(b[S("Per_KesilecekOran1")]) + u'/' + sayiMetni(b[S("Per_KesilecekOran2")]),
                            sayiMetni(r[S("KesintiOrani1")]) + u'/' + sayiMetni(r[S("KesintiOrani2")])));
  }

  // Relatives: one item.
  if (!st.yakinlar.isEmpty()) {
    // The relatives are paired by position, counted from 1, with Per_Yak_Sira. A staged relative
    // without a partner is a change; payroll relatives beyond the staged ones are not noticed.
    bool farkli = false;
    int k = 0;
    for (const Satir& r : st.yakinlar) {
      ++k;
      const auto i = bd.akrabalar.constFind(k);
      if (i == bd.akrabalar.cend()) {
        farkli = true;
        break;
      }
      const Satir& b = *i;
      // The staged gender, kinship and benefit reason are translated into the payroll's form
      // first. Of Yararlanma_Nedeni only the low byte counts: a stored 277 is 256 + 21, so it is
      // read as 21 and matches staged code 1.
      farkli = metin(b[S("Per_Hasta_Adi")]) != metin(r[S("Adi")]) || metin(b[S("Per_HastaSAdi")]) != metin(r[S("Soyadi")]) ||
               metin(b[S("Per_TCKimlikNo")]) != metin(r[S("TCKimlikNo")]) ||
               tarih(b[S("Per_Dogum_Tar")]) != tarih(r[S("DogumTarihi")]) ||
               metin(b[S("Per_KarneSeri")]) != metin(r[S("SaglikKarneSeriNo")]) ||
               metin(b[S("Per_Karne_No")]) != metin(r[S("SaglikKarneNo")]) ||
               tarih(b[S("Per_Karne_Gecerlilik_Suresi")]) != tarih(r[S("SaglikKarneBitisTarihi")]) ||
               sayi(b[S("Cinsiyeti")]) != CinsiyetKodu(metin(r[S("Cinsiyeti")])) ||
               metin(b[S("Per_Yakinligi")]) != YakinlikMetni(int(sayi(r[S("Yakinligi")]))) ||
               (sayi(b[S("Yararlanma_Nedeni")]) & 0xFF) != YararlanmaNedeniKodu(int(sayi(r[S("YararlanmaNedeni")])));
      // Needed for the result, not just for speed: `farkli` is assigned anew for each relative, so
      // going on would let a later equal one erase the difference found.
      if (farkli) break;
    }
    if (farkli) bildir(QStringLiteral("Personel yakınları değişmiş"));
  }
}

// The full report: the person's own items first, then the related records, into one list and one
// sink.
QStringList FarklariGoster(const Satir& staged, const std::optional<Satir>& bordro, const KodTablolari& kodlar,
                           const StagedIliskiler& st, const BordroIliskiler& bd, const DegisiklikAlici& alici) {
  QStringList liste = FarklariGoster(staged, bordro, kodlar, alici);
  // The same test as in the shorter FarklariGoster, and the two must agree. A new appointment ends
  // with its single entry, and *bordro below is reached only when the row exists.
  if (!bordro || metin((*bordro)[QStringLiteral("Per_Ad")]).isEmpty()) return liste;
  IliskiliFarklar(staged, *bordro, st, bd, kodlar, liste, alici);
  return liste;
}

}  // namespace WebBordro
