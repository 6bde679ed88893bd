/*
 * Builds the contract-staff payroll list for the ticked institutions and hands it to the report
 * layout. Yazdir() lets KurumDongusu open one institution after another, and each pass fills a
 * sheet of its own through KurumIcmalSatiriEkle() or PersonelSatirlariEkle(). Both turn a pay kind
 * into a Tutarlar and let satiraEkle() add it into the line, so the two list types share the same
 * rules. The order of sonucSutunlari() ties the parts together: queries, Tutarlar and satiraEkle()
 * address amounts by position in it. After the loop the lines without gross go, the page groups
 * are numbered and the report is made.
 */
#include "lists/KrmSozlesmeliIcmal.h"

#include "common/KurumKimligi.h"
#include "common/DonemKancalari.h"
#include "common/Hata.h"
#include "common/ListeBilgileri.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "lists/ArKrmMaasBordrosuSozlesmelii.h"
#include "lists/ListeKaynaklari.h"
#include "platform/db/Schema.h"
#include "platform/text/Regional.h"
#include "reporting/ArDigerListelerBos.h"

#include <QHash>
#include <QSet>

using mvx::grid::Sheet;
using mvx::liste::KurumDongusu;

namespace SozlesmeliIcmal {

namespace {

// The amounts a pay kind adds, by column of vspBilgi: the sum of the result columns named.
struct Kaynak {
  int sutun;
  QStringList sonuc;
};
// The order matters: flattened, the source names give the positions in Tutarlar::degerler. A line
// may have several sources, as the tax reliefs have three and bIlksan two, so a position is not
// the index of the entry here.
const QList<Kaynak>& kaynaklar() {
  static const QList<Kaynak> l = {
      {bSozlesme, {"Per_Sozlesme_Tutari"}},       {bEkOdeme, {"Per_EkOdemeTutari"}},
      {bSendikaYardimi, {"Per_SendikaYardimi"}},  {bAileYardimi, {"Per_AileYardimi"}},
      {bCocukYardimi, {"Per_CocukYardimi"}},      {bDevletYaslilik, {"Per_YaslilikPrimiDevlet"}},
      {bDevletSaglik, {"Per_SaglikPrimiDevlet"}}, {bDevletKisaVade, {"Per_KisaVadeliDevlet"}},
      {bKisiYaslilik, {"Per_YaslilikPrimiKisi"}}, {bKisiSaglik, {"Per_SaglikPrimiKisi"}},
      {bDevletIssizlik, {"Per_TazminatDevlet"}},  {bKisiIssizlik, {"Per_TazminatPersonel"}},
      {bDilTazminati, {"Per_DilTazminati"}},      {bTahakkuk, {"Per_GELIRLERTOPLAMI"}},
      {bEmekliMatrah, {"Per_Emekli_Matrah"}},     {bDamgaMatrahi, {"Per_DamgaVergisiMatrahi"}},
      {bAylikMatrah, {"Per_AylikGVmatrahi"}},     {bOgi, {"Per_VergiIadesi"}},
      {bVergiIndirimi, {"Per_Sakatlik", "Per_OzelSigorta", "Per_Askerlik_Ind"}},
      {bGelirVergisi, {"Per_GelirVergisi"}},      {bDamgaVergisi, {"Per_DamgaVergisi"}},
      {bIcra, {"Per_Icra"}},                      {bNafaka, {"Per_Nafaka"}},
      {bDisiplin, {"Per_disiplincezasi"}},        {bBes, {"Per_BireyselEmeklilikKesintisi"}},
      {bIlksan, {"Per_Ilksan", "Per_IlksanIkraz"}}, {bSendikaAidati, {"Per_SendikaAidati"}},
      {bLojman, {"Per_LojmanKesintisi"}},         {bKesintiToplami, {"Per_KESINTILERTOPLAMI"}},
      {bNet, {"Per_Net"}}};
  return l;
}

// The result columns read, in order: the sources of kaynaklar(), then the SGK days.
QStringList sonucSutunlari() {
  // Per_SskGun has to stay last. The readers take the first size() - 1 columns as amounts and the
  // last one as SGK days, which replace the cell instead of being added.
  QStringList l;
  for (const Kaynak& k : kaynaklar()) l << k.sonuc;
  l << QStringLiteral("Per_SskGun");
  return l;
}

// The pay kinds of a line, in order: (table, month index).
QList<std::pair<QString, int>> odemeler(const Secenekler& s, int ay) {
  // Difference periods lie in the table of the normal month under month indexes above 12: number 3
  // is read as month 15. The order also decides which kind gives the days and the person count of
  // a line.
  QList<std::pair<QString, int>> l;
  if (s.kaynak.maas) l.append({QStringLiteral("Personel_Aylik_Hesap"), ay});
  if (s.kaynak.kistel) l.append({QStringLiteral("Personel_Kistel"), ay});
  if (s.kaynak.fark)
    for (int f : s.kaynak.farkNolari) l.append({QStringLiteral("Personel_Aylik_Hesap"), 12 + f});
  return l;
}

// What one pay kind gives a line: the amounts by source column of sonucSutunlari(), the report and
// SGK days and (institution lines) the person count.
struct Tutarlar {
  // One entry for each source name, not for each vspBilgi column; satiraEkle() counts through them
  // in the same order.
  std::vector<Para> degerler;
  Para raporGun, sgkGun;
  qint64 kisiSayisi = 0;
  bool kullanilir() const {
    return degerler[size_t(kesintiYeri())] > Para() || degerler[size_t(gelirYeri())] > Para();
  }
  // Looked up by name, so adding or moving a source in kaynaklar() needs no change here. With the
  // present list the deductions are at 31 and the gross at 13.
  static int kesintiYeri() { return int(sonucSutunlari().indexOf(QStringLiteral("Per_KESINTILERTOPLAMI"))); }
  static int gelirYeri() { return int(sonucSutunlari().indexOf(QStringLiteral("Per_GELIRLERTOPLAMI"))); }
};

// Adds a used pay kind into row `r`: days replaced, amounts added, the count set while 0.
void satiraEkle(Sheet& bilgi, int r, const Tutarlar& t, bool sayi) {
  // The cells themselves hold the running totals: each amount is read back from its text,
  // increased and written again. The days are overwritten, so with several used pay kinds those of
  // the last one remain.
  auto yaz = [&](int sutun, const Para& p) { bilgi.setText(r, sutun, mvx::text::formatGeneral(p)); };
  yaz(bRaporGun, t.raporGun);
  yaz(bSgkGun, t.sgkGun);
  // Runs on across all entries and is not reset for each column; an entry with two sources moves
  // it on by two.
  int i = 0;
  for (const Kaynak& k : kaynaklar()) {
    Para p = MGenel::NullToCurrency(bilgi.text(r, k.sutun));
    for (int j = 0; j < k.sonuc.size(); ++j) p += t.degerler[size_t(i++)];
    yaz(k.sutun, p);
  }
  // Adding the counts would count a person once for every pay kind. If the normal month gives 12
  // persons and a difference period 5, the line keeps 12.
  if (sayi && MGenel::NullToCurrency(bilgi.text(r, bPersonelSayisi)).isZero())
    bilgi.setText(r, bPersonelSayisi, QString::number(t.kisiSayisi));
}

// A new sheet may be narrower than vspBilgi, so it is widened to the last column before a row is
// used.
int yeniSatir(Sheet& bilgi) {
  if (bilgi.maxCols() < bGrup) bilgi.setMaxCols(bGrup);
  return bilgi.appendRow();
}

}  // namespace

// With normal pay and differences chosen for kind 11 the text grows to "İŞKUR GEÇİCİ PERSONEL (
// Maaş + Fark +" and ends as "İŞKUR GEÇİCİ PERSONEL ( Maaş + Fark )". A kind other than 7 and 10
// takes this title.
QString BaslikOlustur(const Secenekler& s) {
  QString b = s.tur == 7    ? QStringLiteral("SÖZLEŞMELİ PERSONEL (GEÇİCİ-SGK)) (")
              : s.tur == 10 ? QStringLiteral("657-4/B SÖZLEŞMELİ PERSONEL (")
                            : QStringLiteral("İŞKUR GEÇİCİ PERSONEL (");
  if (s.kaynak.maas) b += QStringLiteral(" Maaş +");
  if (s.kaynak.kistel) b += QStringLiteral(" Kistel +");
  if (s.kaynak.fark) b += QStringLiteral(" Fark +");
  return Listeler::SonArtiyiAt(b) + u')';
}

std::optional<Donem> SaltOkunurKurumDonemi(const Donem& secili, const KurumDongusu::Kurum& kurum) {
  // The institution as listed, still at its number; its file read only when it is its own.
  std::optional<Donem> d =
      Numaralama::KurumBordrosunuAc(secili, {kurum.no, kurum.ad, kurum.kimlik}, KurumDongusu::baglantiAdi(),
                                    Numaralama::Erisim::SaltOkunur, QStringLiteral("KrmSozlesmeliIcmal"));
  if (!d) return std::nullopt;
  Kabuk::DonemNesneleriniYukle(*d, DonemOlayi::KurumSecildi);
  return d;
}

// The row is added before anything is read, so an institution whose pay kinds all add nothing
// still leaves a row with number and name. SifirSatirlariSil() removes it later.
void KurumIcmalSatiriEkle(const Donem& donem, const Secenekler& s, Sheet& bilgi) {
  const int r = yeniSatir(bilgi);
  const QStringList sutunlar = sonucSutunlari();
  for (const auto& [tablo, ay] : odemeler(s, donem.Ay)) {
    const std::optional<mvx::db::TableInfo> t = mvx::db::readTable(donem.BordroDb, tablo);
    if (!t) continue;
    // Exact sums: every amount as a whole number of ten-thousandths.
    QStringList secilen{QStringLiteral("COUNT(h.Per_Sira_No)"),
                        QStringLiteral("SUM(CAST(ROUND(COALESCE(g.Per_Bu_Ay_Rapor_Gun, 0) * 10000) AS INTEGER))")};
    // A column the table lacks is selected as a constant 0, so the positions stay fixed: 0 is the
    // count, 1 the report days, the amounts start at 2 and the SGK days come last.
    for (const QString& c : sutunlar)
      secilen << (t->column(c) ? QStringLiteral("SUM(CAST(ROUND(COALESCE(h.%1, 0) * 10000) AS INTEGER))")
                                     .arg(mvx::db::quoteIdentifier(t->column(c)->name))
                               : QStringLiteral("0"));
    // The conditions on g also drop result rows without a Personel_Genel row, in spite of the LEFT
    // JOIN. The staff kind is tested in the same month index as the pay, so a person who changed
    // kind counts only in the months spent in this one.
    mvx::db::Cursor c = donem.BordroDb.query(
        QStringLiteral("SELECT %1 FROM %2 h LEFT JOIN Personel_Genel g ON h.Per_Sira_No = g.Per_Sira_No "
                       "WHERE h.Per_Ay = ? AND g.Per_Ay = ? AND g.Per_Ucretli = ?")
            .arg(secilen.join(QStringLiteral(", ")), mvx::db::quoteIdentifier(t->name)),
        {ay, ay, s.tur});
    // The query has no GROUP BY, so it gives one row even when no person matches, with a count of
    // 0 and Null sums.
    if (!c.next()) continue;
    auto toplam = [&](int i) { return Para::fromTenThousandths(c.value(i).toLongLong()); };
    Tutarlar tt;
    tt.kisiSayisi = c.value(0).toLongLong();
    tt.raporGun = toplam(1);
    for (int i = 0; i < sutunlar.size() - 1; ++i) tt.degerler.push_back(toplam(2 + i));
    tt.sgkGun = toplam(2 + int(sutunlar.size()) - 1);
    if (!tt.kullanilir()) continue;
    satiraEkle(bilgi, r, tt, true);
  }
  bilgi.setText(r, bKurumNo, QString::number(donem.KurumNo));
  bilgi.setText(r, bKurumAdi, donem.KurumAdi);
}

// The lines follow the persons of the active month: someone found only in a difference period gets
// none. The tables are read whole beforehand, which leaves only lookups in memory for each person.
void PersonelSatirlariEkle(const Donem& donem, const Secenekler& s, Sheet& bilgi, mvx::liste::ListeIlerleme& ilerleme) {
  const QStringList sutunlar = sonucSutunlari();
  // The result rows of every pay kind, and the persons of the kind in each month index with their
  // report days.
  QHash<QString, Listeler::SonucTablosu> tablolar;
  QHash<int, QHash<qint32, Para>> turdekiler;
  const QList<std::pair<QString, int>> kinds = odemeler(s, donem.Ay);
  // Months are gathered by table so that each table is read once: in month 3 with difference 1,
  // Personel_Aylik_Hesap is read for months 3 and 13 together.
  QHash<QString, QList<int>> aylar;
  for (const auto& [tablo, ay] : kinds) aylar[tablo] << ay;
  for (auto it = aylar.cbegin(); it != aylar.cend(); ++it)
    tablolar.insert(it.key(), Listeler::SonucTablosu(donem.BordroDb, it.key(), it.value(), sutunlar));
  for (const auto& [tablo, ay] : kinds) {
    // Normal and partial pay share the active month, whose persons need reading only once.
    if (turdekiler.contains(ay)) continue;
    QHash<qint32, Para>& h = turdekiler[ay];
    for (mvx::db::Cursor c = donem.BordroDb.query(
             QStringLiteral("SELECT Per_Sira_No, Per_Bu_Ay_Rapor_Gun FROM Personel_Genel WHERE Per_Ay = ? AND Per_Ucretli = ?"),
             {ay, s.tur});
         c.next();)
      h.insert(qint32(MGenel::NullToCurrency(c, 0).toLongBankers()), MGenel::NullToCurrency(c, 1));
  }
  // The persons of the active month, by number.
  struct Kisi {
    qint32 no;
    QString tc, ad;
  };
  QList<Kisi> kisiler;
  for (mvx::db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_TckimlikNo, Per_Ad, Per_Soyad FROM Personel_Genel "
                          "WHERE Per_Ay = ? AND Per_Ucretli = ? ORDER BY Per_Sira_No"),
           {donem.Ay, s.tur});
       c.next();)
    kisiler.append({qint32(MGenel::NullToCurrency(c, 0).toLongBankers()), MGenel::NullToTrimmedString(c, 1),
                    MGenel::NullToTrimmedString(c, 2) + u' ' + MGenel::NullToTrimmedString(c, 3)});
  int sira = 0;
  for (const Kisi& k : kisiler) {
    // Leaves the sheet half filled; Yazdir() sees the same cancel request and does not take these
    // lines over.
    if (ilerleme.iptalIstendi()) return;
    ++sira;
    ilerleme.kisi(mvx::liste::ListeIlerleme::metin(int(kisiler.size()), sira, QString::number(k.no), k.ad),
                  double(sira) / kisiler.size());
    const int r = yeniSatir(bilgi);
    for (const auto& [tablo, ay] : kinds) {
      const QHash<qint32, Para>& h = turdekiler[ay];
      if (!h.contains(k.no)) continue;
      // Points into the table held by `tablolar`, with the values in the order of `sutunlar`. It
      // is null when the person has no row in that month.
      const Para* satir = tablolar[tablo].satir(k.no, ay);
      if (!satir) continue;
      Tutarlar tt;
      tt.degerler.assign(satir, satir + sutunlar.size() - 1);
      tt.sgkGun = satir[sutunlar.size() - 1];
      tt.raporGun = h.value(k.no);
      if (!tt.kullanilir()) continue;
      satiraEkle(bilgi, r, tt, false);
      // Written only after a used pay kind. A person without one keeps an empty row, which goes
      // with the lines without gross.
      bilgi.setText(r, bKurumNo, QString::number(donem.KurumNo));
      bilgi.setText(r, bKurumAdi, donem.KurumAdi);
      bilgi.setText(r, bPerNo, QString::number(k.no));
      bilgi.setText(r, bTcKimlikNo, k.tc);
      bilgi.setText(r, bAdSoyad, k.ad);
    }
  }
}

void SifirSatirlariSil(Sheet& bilgi) {
  // From the bottom up, because a deletion moves the rows below it and a forward loop would skip
  // the next one.
  for (int r = bilgi.maxRows(); r >= 1; --r)
    if (MGenel::NullToCurrency(bilgi.text(r, bTahakkuk)).isZero()) bilgi.deleteRows(r, 1);
}

KrmSozlesmeliListe::KrmSozlesmeliListe()
    : kurumlar_(IcraListeleri::KurumSecimi::Duzen::NoSirali), bilgi_(std::make_shared<Sheet>()) {}

// An empty text means the options can be used; Yazdir() throws otherwise.
QString KrmSozlesmeliListe::denetle() const {
  return Listeler::TarihHatasi(secenekler_.tarih, QStringLiteral("Bordro Tarihi")).value_or(QString());
}

IcraListeleri::KrmSonuc KrmSozlesmeliListe::Yazdir(const Donem& secili, mvx::liste::ListeIlerleme& ilerleme,
                                                  const KurumDongusu::DonemKurucu& kurucu) {
  IcraListeleri::KrmSonuc sonuc;
  if (const QString ret = denetle(); !ret.isEmpty()) throw IsHatasi(ret);
  onaylar_ = mvx::liste::ListeBilgisi::onaylariYukle(secili.SabitDb, secili.BordroDb, kFormAdi, secili.Ay);
  // A new sheet for each run instead of clearing the old one, which an earlier report may still
  // share.
  auto bilgi = std::make_shared<Sheet>();
  bilgi->setMaxCols(bGrup);
  // Set before the loop, so after a cancelled run bilgi() holds the lines of the institutions
  // finished until then, those without gross included.
  bilgi_ = bilgi;
  const QList<KurumDongusu::Kurum> kurumlar = kurumlar_.isaretliler();
  const KurumDongusu::Sonuc dongu = KurumDongusu(kurucu).calistir(
      secili, kurumlar,
      [&](const Donem& donem) {
        // An institution's lines join the list only when its pass ends.
        Sheet ara;
        if (secenekler_.kurumIcmal)
          KurumIcmalSatiriEkle(donem, secenekler_, ara);
        else
          PersonelSatirlariEkle(donem, secenekler_, ara, ilerleme);
        // Drops everything this institution gave, so no partly read institution enters the list.
        if (ilerleme.iptalIstendi()) return;
        for (int r = 1; r <= ara.maxRows(); ++r) {
          const int yeni = bilgi->appendRow();
          for (int c = 1; c <= bGrup; ++c) bilgi->setText(yeni, c, ara.text(r, c));
        }
      },
      ilerleme);
  // The request may have come during the last pass, so it is asked for again besides the loop's
  // own result.
  sonuc.iptalEdildi = dongu.iptalEdildi || ilerleme.iptalIstendi();
  sonuc.atlananlar = IcraListeleri::Atlananlar(dongu, kurumlar);
  if (sonuc.iptalEdildi) return sonuc;
  // Has to come before the numbering, which goes by final row number: row 25 gives group 0, row 26
  // group 1 and row 52 group 2. Deleting afterwards would leave short pages.
  SifirSatirlariSil(*bilgi);
  // The page groups: lines 1..25, then 26 each.
  for (int r = 1; r <= bilgi->maxRows(); ++r) bilgi->setText(r, bGrup, QString::number(r / 26));
  sonuc.rapor = std::make_unique<ArKrmMaasBordrosuSozlesmelii>(
      secenekler_.kurumIcmal ? ArKrmMaasBordrosuSozlesmelii::Tur::Icmal : ArKrmMaasBordrosuSozlesmelii::Tur::Detay,
      bilgi, BaslikOlustur(secenekler_), secenekler_.tarih, onaylar_, secili);
  return sonuc;
}

}  // namespace SozlesmeliIcmal
