/*
 * Turns a bank's stored file layout into an editable draft and back, and copies standard layouts
 * from the template database. A stored layout keeps each record as one text of fixed-size items;
 * the draft holds a list of rows per record plus the general fields that G rows refer to.
 * TaslakOku() splits the texts into rows, SiraDegistir() reorders them, DeseniOlustur() checks
 * them and builds the texts again, and DeseniKaydet() stores the result. The item size of the
 * personnel record depends on the bank, so a text must be read and written with the size of the
 * bank it belongs to.
 */
#include "bank/DesenTasarimi.h"

#include <QUuid>
#include <algorithm>

#include "common/Hata.h"
#include "common/VeritabaniAc.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"

namespace Banka {

namespace {

const QString kKayitRutini = QStringLiteral("Form_Disket_Kayit_Deseni_Hazirlama:Cmd_Kayit");
const QString kStandartRutini = QStringLiteral("Form_Disket_Kayit_Deseni_Hazirlama:CmdLoadStandarts");

// A text of digits only (blanks around allowed) as a number; std::nullopt otherwise.
std::optional<int> genislikSayisi(const QString& metin) {
  const QString s = metin.trimmed();
  // At most six digits are accepted, so toInt() cannot overflow. " 12 " gives 12, while "-3",
  // "1.5" and "1234567" give nothing.
  if (s.isEmpty() || s.size() > 6) return std::nullopt;
  for (QChar c : s)
    if (c.unicode() < u'0' || c.unicode() > u'9') return std::nullopt;
  return s.toInt();
}

// The ordinal as a sort key: empty (or no number) first, then by value.
int siraAnahtari(const QString& sira) { return genislikSayisi(sira).value_or(-1); }

QString formatMetni(const DisketDeseni& d, int kayit) {
  switch (kayit) {
    case KurumKaydi1: return d.kurumFormati;
    case KurumKaydi2: return d.kurumFormati2;
    case PersonelKaydi: return d.personelFormati;
    // SonucKaydi has no case of its own; any other number would also end up here.
    default: return d.sonucFormati;
  }
}

// A format text of `kaynakBoy`-character items rewritten in `hedefBoy`-character items.
QString ogeBoyunuDegistir(const QString& format, int kaynakBoy, int hedefBoy, int hedefBanka) {
  // With equal item sizes the text is returned untouched instead of being split and rebuilt.
  if (kaynakBoy == hedefBoy || format.trimmed().isEmpty()) return format;
  QString yeni;
  int sira = 0;
  for (const Oge& o : OgeleriAyir(format, kaynakBoy)) {
    ++sira;
    // A width the target's items cannot hold is refused rather than cut, because a shortened field
    // would shift everything after it in the record. The count names the item in the message,
    // starting from 1.
    if (o.genislik > EnBuyukGenislik(hedefBoy))
      throw IsHatasi(QStringLiteral("Standart formatın personel kaydının %1. bilgisinin uzunluğu (%2), %3 kodlu bankanın "
                                    "personel kaydına sığmaz (en çok %4).")
                         .arg(sira)
                         .arg(o.genislik)
                         .arg(hedefBanka)
                         .arg(EnBuyukGenislik(hedefBoy)),
                     kStandartRutini);
    yeni += OgeYaz(o.tur + o.numara, o.sira, o.genislik, QString(o.dolgu), o.sagaYasli, hedefBoy);
  }
  return yeni;
}

}  // namespace

QString KayitAdi(int kayit) {
  switch (kayit) {
    case KurumKaydi1: return QStringLiteral("Kurum Kaydı 1");
    case KurumKaydi2: return QStringLiteral("Kurum Kaydı 2");
    case PersonelKaydi: return QStringLiteral("Personel Kaydı");
    default: return QStringLiteral("Sonuç Kaydı");
  }
}

int KayitOgeBoyu(int kayit, int bankaNo) { return kayit == PersonelKaydi ? PersonelOgeBoyu(bankaNo) : kOgeBoyu; }

// G fields are looked up in the given definitions, the other kinds in the fixed catalogue. A G
// number outside 1..kAlanSayisi gives an empty entry, which callers recognise by its blank title.
KatalogAlani SecimAlani(QChar tur, int no, const QMap<int, GenelAlan>& genel) {
  if (tur == u'G') {
    if (no < 1 || no > kAlanSayisi) return {};
    const GenelAlan a = genel.value(no);
    return {a.baslik.trimmed(), a.genislik};
  }
  return KatalogAlaniBul(tur, no);
}

std::optional<DesenSatiri> AlanSatiri(QChar tur, int no, const QMap<int, GenelAlan>& genel, int sira) {
  const KatalogAlani a = SecimAlani(tur, no, genel);
  // A blank title means there is no such field, so no row is made. Otherwise kind P, number 5 and
  // ordinal 3 give the code "P5" and the ordinal "3", with the width the field is defined with.
  if (a.baslik.trimmed().isEmpty()) return std::nullopt;
  DesenSatiri s;
  s.kod = tur + QString::number(no);
  s.sira = QString::number(sira);
  s.baslik = a.baslik;
  s.genislik = QString::number(a.genislik);
  return s;
}

QList<DesenSatiri> KayitSatirlari(const QString& format, int ogeBoyu, const QMap<int, GenelAlan>& genel) {
  QList<DesenSatiri> l;
  for (const Oge& o : OgeleriAyir(format, ogeBoyu)) {
    // Items of other kinds are left out of the draft, and so are those whose field has no title;
    // building the layout again from the draft drops them from the text.
    if (o.tur != u'P' && o.tur != u'K' && o.tur != u'G' && o.tur != u'S') continue;
    const int no = o.tur == u'P' ? o.kisiAlanNo() : o.alanNo();
    // The ordinal is counted from the rows kept so far, not taken from the stored item. If the
    // second of three items is skipped, the rows are numbered 1 and 2.
    std::optional<DesenSatiri> s = AlanSatiri(o.tur, no, genel, int(l.size()) + 1);
    if (!s) continue;
    // The stored width replaces the one the field definition suggested.
    s->genislik = QString::number(o.genislik);
    s->dolgu = QString(o.dolgu);
    s->sagaYasli = o.sagaYasli;
    l.append(*s);
  }
  return l;
}

DesenTaslagi TaslakOku(const DisketDeseni& d) {
  DesenTaslagi t;
  t.bankaNo = d.bankaNo;
  t.kurumKaydi = d.kurumKaydi;
  t.sonucKaydi = d.sonucKaydi;
  t.kurusIsareti = d.kurusIsareti;
  // The general fields must be read before the records, because the G rows below take their titles
  // from them; without them those rows would be skipped.
  t.genel = GenelTanimlariOku(d.genelFormatBilgileri);
  for (int k = 0; k < kKayitSayisi; ++k)
    t.kayitlar[size_t(k)] = KayitSatirlari(formatMetni(d, k), KayitOgeBoyu(k, d.bankaNo), t.genel);
  return t;
}

DisketDeseni DeseniOlustur(const DesenTaslagi& t) {
  // The first rule broken throws, before any layout is returned, so the caller has nothing
  // half-built to store.
  if (t.bankaNo <= 0) throw IsHatasi(kBankaSeciniz, kKayitRutini);
  std::array<QString, kKayitSayisi> metinler;
  for (int k = 0; k < kKayitSayisi; ++k) {
    const int boy = KayitOgeBoyu(k, t.bankaNo);
    const int enBuyuk = EnBuyukGenislik(boy);
    const QList<DesenSatiri>& satirlar = t.kayitlar[size_t(k)];
    for (int i = 0; i < satirlar.size(); ++i) {
      const DesenSatiri& s = satirlar.at(i);
      const QString yer = QStringLiteral("%1, %2. satır (%3)").arg(KayitAdi(k)).arg(i + 1).arg(s.baslik.trimmed());
      const QString g = s.genislik.trimmed();
      // An empty width counts as 0, which is allowed; text that is no plain number is refused
      // together with widths above the item's limit.
      const std::optional<int> genislik = g.isEmpty() ? std::optional<int>(0) : genislikSayisi(g);
      if (!genislik || *genislik > enBuyuk)
        throw IsHatasi(QStringLiteral("%1: uzunluk (%2) 0 ile %3 arasında bir tam sayı olmalıdır.").arg(yer, g).arg(enBuyuk),
                       kKayitRutini);
      const QString kod = s.kod.trimmed();
      // For "G3" the part after the letter gives general field 3. Its title must not be blank,
      // since KayitSatirlari() would drop such a row the next time the layout is read.
      if (kod.startsWith(u'G') && t.genel.value(kod.mid(1).toInt()).baslik.trimmed().isEmpty())
        throw IsHatasi(QStringLiteral("%1: %2 genel bilgisinin başlığı boş. Başlığını yazınız ya da satırı çıkarınız.")
                           .arg(yer, kod),
                       kKayitRutini);
      // A fill character typed as a blank is trimmed to an empty text and passes the length check,
      // so OgeYaz() receives it as empty.
      const QString dolgu = s.dolgu.trimmed();
      if (dolgu.size() > 1)
        throw IsHatasi(QStringLiteral("%1: boşluk karakteri (%2) tek bir karakter olmalıdır.").arg(yer, dolgu), kKayitRutini);
      // Items are joined in list order. The row's ordinal is written into the item but does not
      // move it, so the rows should already be sorted, as SiraDegistir() leaves them.
      metinler[size_t(k)] += OgeYaz(s.kod, s.sira, *genislik, dolgu, s.sagaYasli, boy);
    }
  }
  DisketDeseni d;
  d.bankaNo = t.bankaNo;
  d.kurumKaydi = t.kurumKaydi;
  d.sonucKaydi = t.sonucKaydi;
  // A value outside KurusNokta..KurusIsaretsiz is replaced by KurusNokta instead of being refused.
  d.kurusIsareti = t.kurusIsareti >= KurusNokta && t.kurusIsareti <= KurusIsaretsiz ? t.kurusIsareti : KurusNokta;
  d.kurumFormati = metinler[KurumKaydi1];
  d.kurumFormati2 = metinler[KurumKaydi2];
  d.personelFormati = metinler[PersonelKaydi];
  d.sonucFormati = metinler[SonucKaydi];
  d.genelFormatBilgileri = GenelTanimlariYaz(t.genel);
  return d;
}

// Deleting first lets one INSERT serve both a new layout and a changed one. Both statements share
// a unit of work, so the old layout is not lost if the INSERT fails. Flags are stored as -1 and 0,
// the way Access represents True and False.
void DeseniKaydet(const mvx::db::Database& sabitDb, const DisketDeseni& d) {
  mvx::db::UnitOfWork is(sabitDb);
  sabitDb.execute(QStringLiteral("DELETE FROM DisketKayitDesenleri WHERE Dsc_BankaNo = ?"), {d.bankaNo});
  sabitDb.execute(QStringLiteral("INSERT INTO DisketKayitDesenleri (Dsc_BankaNo, Dsc_Kurum_Kaydi, Dsc_KurumFormati, "
                                 "Dsc_KurumFormati2, Dsc_PersonelFormati, Dsc_GenelFormatBilgileri, Dsc_SonucFormati, "
                                 "Dsc_Sonuc_Kaydi, Dsc_KurusIsareti) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {d.bankaNo, d.kurumKaydi ? -1 : 0, d.kurumFormati, d.kurumFormati2, d.personelFormati,
                   d.genelFormatBilgileri, d.sonucFormati, d.sonucKaydi ? -1 : 0, d.kurusIsareti});
  is.commit();
}

// Gives the row at index `satir` the ordinal `yeni` and hands its previous one, `eski`, to the row
// that held `yeni`. With ordinals 1, 2, 3, changing the first row to 3 turns the third into 1;
// after sorting, those two have traded places and the middle one stays.
bool SiraDegistir(QList<DesenSatiri>& satirlar, int satir, const QString& eski, const QString& yeni) {
  if (satir < 0 || satir >= satirlar.size()) return false;
  const std::optional<int> n = genislikSayisi(yeni);
  // An ordinal must lie in 1..row count. Otherwise the old text is put back in the row, so a
  // caller that has already stored the typed text there sees it undone.
  if (!n || *n < 1 || *n > satirlar.size()) {
    satirlar[satir].sira = eski;
    return false;
  }
  // Rewriting the number removes blanks and leading zeros: " 02" becomes "2".
  const QString sira = QString::number(*n);
  for (int i = 0; i < satirlar.size(); ++i)
    if (i != satir && genislikSayisi(satirlar.at(i).sira) == n) satirlar[i].sira = eski;
  satirlar[satir].sira = sira;
  // Rows without a readable ordinal have the key -1 and come first; the stable sort keeps rows
  // with equal keys in their present order.
  std::stable_sort(satirlar.begin(), satirlar.end(), [](const DesenSatiri& a, const DesenSatiri& b) {
    return siraAnahtari(a.sira) < siraAnahtari(b.sira);
  });
  return true;
}

std::optional<DisketDeseni> SablonDeseni(int sablonBanka) {
  const std::optional<QString> yol = genelmodule::SablonBul(QStringLiteral("SABIT.MDX"));
  if (!yol)
    throw IsHatasi(QStringLiteral("Standart formatların alınacağı şablon dosyası (SABIT.MDX) bulunamadı."), kStandartRutini);
  // The random part keeps the connection name unique, so this connection cannot clash with another
  // one still open. The template is opened read-only and closed when the function returns.
  const mvx::db::ScopedDatabase sablon(QStringLiteral("DesenSablonu_") + QUuid::createUuid().toString(QUuid::Id128), *yol,
                                       mvx::db::OpenMode::ReadOnly);
  // A template without the table is treated like one without a layout for this bank, whereas a
  // missing template file throws.
  if (!mvx::db::tableExists(sablon.db(), QStringLiteral("DisketKayitDesenleri"))) return std::nullopt;
  return DisketDeseniOku(sablon.db(), sablonBanka);
}

QList<BankaKaydi> StandartDesenliBankalar() {
  const std::optional<QString> yol = genelmodule::SablonBul(QStringLiteral("SABIT.MDX"));
  if (!yol)
    throw IsHatasi(QStringLiteral("Standart formatların alınacağı şablon dosyası (SABIT.MDX) bulunamadı."), kStandartRutini);
  const mvx::db::ScopedDatabase sablon(QStringLiteral("DesenSablonu_") + QUuid::createUuid().toString(QUuid::Id128), *yol,
                                       mvx::db::OpenMode::ReadOnly);
  // Both tables are needed, one for the names and one for the layouts; if either is absent the
  // list is empty and nothing is thrown.
  if (!mvx::db::tableExists(sablon.db(), QStringLiteral("DisketKayitDesenleri")) ||
      !mvx::db::tableExists(sablon.db(), QStringLiteral("Bankalar")))
    return {};
  QList<BankaKaydi> l;
  for (const BankaKaydi& b : BankalariOku(sablon.db())) {
    const std::optional<DisketDeseni> d = DisketDeseniOku(sablon.db(), b.kodu);
    // A bank is listed only if its layout has a personnel format, so a layout with just
    // institution or result records does not qualify. The code order of BankalariOku() is kept.
    if (d && !d->personelFormati.trimmed().isEmpty()) l << b;
  }
  return l;
}

DisketDeseni StandartDeseniYukle(const mvx::db::Database& sabitDb, int sablonBanka, int hedefBanka) {
  if (hedefBanka <= 0) throw IsHatasi(kBankaSeciniz, kStandartRutini);
  std::optional<DisketDeseni> d = SablonDeseni(sablonBanka);
  if (!d) throw IsHatasi(kSablondaDesenYok, kStandartRutini);
  // Only the personnel text is converted, as it is the one record whose item size varies by bank.
  // This happens before saving, so a width that does not fit throws while the target's stored
  // layout is still intact.
  d->personelFormati = ogeBoyunuDegistir(d->personelFormati, PersonelOgeBoyu(sablonBanka), PersonelOgeBoyu(hedefBanka),
                                         hedefBanka);
  // The number must be changed before saving: DeseniKaydet() deletes and inserts by it, and would
  // otherwise overwrite the source bank's layout in the shared database.
  d->bankaNo = hedefBanka;
  DeseniKaydet(sabitDb, *d);
  return *d;
}

}  // namespace Banka
