#include "bulk/YabanciDilListesi.h"

#include "common/ListeYazdirma.h"
#include "common/Okuyucular.h"
#include "payrolls/BordroOrtak.h"
#include "platform/db/Schema.h"

using mvx::grid::Sheet;
using mvx::liste::ListeIlerleme;
using mvx::liste::YazdirmaTablosu;

namespace YabanciDilTazminati {

namespace {

// Adds Per_DilTazminati of `tablo` at month index `ay` for every person, a value only when above 0.
void ekle(const mvx::db::Database& db, QHash<qint32, Para>& m, const QString& tablo, int ay) {
  if (!mvx::db::tableExists(db, tablo) || !mvx::db::columnExists(db, tablo, QStringLiteral("Per_DilTazminati"))) return;
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT Per_Sira_No, Per_DilTazminati FROM %1 WHERE Per_Ay = ?").arg(tablo), {ay});
       c.next();) {
    const Para tutar = MGenel::NullToCurrency(c.value(1));
    if (tutar > Para()) m[qint32(MGenel::NullToCurrency(c.value(0)).wholePart())] += tutar;
  }
}

}  // namespace

QHash<qint32, Para> Tutarlar(const Donem& donem, const Kesintiler::KaynakSecimi& kaynak) {
  QHash<qint32, Para> m;
  const mvx::db::Database& db = donem.BordroDb;
  if (kaynak.maas) ekle(db, m, QStringLiteral("Personel_Aylik_Hesap"), donem.Ay);
  if (kaynak.kistel) ekle(db, m, QStringLiteral("Personel_Kistel"), donem.Ay);
  if (kaynak.fark)
    for (int n : kaynak.farkNolari) ekle(db, m, QStringLiteral("Personel_Aylik_Hesap"), 12 + n);
  return m;
}

QString Seviyeler(const std::array<QString, 6>& seviyeler, const Para& digerMiktar) {
  QString s = seviyeler[0].trimmed();
  for (size_t i = 1; i < seviyeler.size(); ++i) {
    const QString v = seviyeler[i].trimmed();
    if (v.isEmpty()) continue;
    if (!s.isEmpty()) s += u'/';
    s += v;
  }
  if (!digerMiktar.isZero()) s += (s.isEmpty() ? QString() : QStringLiteral("/")) + QStringLiteral("Bulgarca");
  return s;
}

YabanciDilListesi::YabanciDilListesi(const Donem& donem) : ListeMotoru(kListeAdi, pSec), donem_(donem) {}
YabanciDilListesi::~YabanciDilListesi() = default;

void YabanciDilListesi::personelleriOku() {
  Sheet& s = personel();
  Sheet::UpdateBatch toplu(s);
  Bordrolar::SecimTablosuHazirla(s,
                                 {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Görevi"),
                                  QStringLiteral("Seç"), QStringLiteral("Vergi No"), QStringLiteral("Soyadı Adı"),
                                  QStringLiteral("Görev Yeri"), QString(), QStringLiteral("Saymanlık No"),
                                  QStringLiteral("İlksan No")},
                                 pSec, {pNo});
  for (int c = pVergiNo; c <= pIlksanNo; ++c) s.setColHidden(c, true);
  for (mvx::db::Cursor c = donem_.BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_Vergi_No, Per_Gorev_Yeri_Okul, "
                          "Per_Saymanlik_Personel_Karti, Per_Ilksan_Sicil_No FROM Personel_Genel WHERE Per_Ay = ? "
                          "ORDER BY Per_Sira_No"),
           {donem_.Ay});
       c.next();) {
    auto m = [&](int i) { return MGenel::NullToTrimmedString(c.value(i)); };
    const int r = secim().satirEkle(true);
    s.setTexts(r, pNo, {QString::number(MGenel::NullToCurrency(c.value(0)).wholePart()), m(1) + u' ' + m(2), m(3)});
    s.setTexts(r, pVergiNo, {m(4), m(2) + u' ' + m(1), m(5), QString(), m(6), m(7)});
  }
}

void YabanciDilListesi::BilgiHazirla(ListeIlerleme& ilerleme) {
  bilgi().setMaxCols(bGrup);
  YazdirmaTablosu yazdirma(bilgi(), bGrup, kGrupSatiri);
  yazdirma.temizle();
  const QHash<qint32, Para> tutarlar = Tutarlar(donem_, kaynak_);
  // The levels of the month's personnel rows, read once.
  QHash<qint32, QString> seviyeler;
  for (mvx::db::Cursor c = donem_.BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_YabanciDil_Gosterge, Per_YabanciDil_Gosterge2, Per_YabanciDil_Gosterge3, "
                          "Per_YabanciDil_Gosterge4, Per_YabanciDil_Gosterge5, Per_YabanciDil_Gosterge6, Per_Yab_Dil_Miktari "
                          "FROM Personel_Genel WHERE Per_Ay = ?"),
           {donem_.Ay});
       c.next();) {
    std::array<QString, 6> s;
    for (int i = 0; i < 6; ++i) s[size_t(i)] = MGenel::NullToTrimmedString(c.value(i + 1));
    seviyeler.insert(qint32(MGenel::NullToCurrency(c.value(0)).wholePart()), Seviyeler(s, MGenel::NullToCurrency(c.value(7))));
  }
  const QList<int> satirlar = secim().isaretliSatirlar();
  int sira = 0;
  for (int satir : satirlar) {
    if (ilerleme.iptalIstendi()) return;
    ++sira;
    const QString noMetni = personel().text(satir, pNo);
    ilerleme.kisi(ListeIlerleme::metin(int(satirlar.size()), sira, noMetni, personel().text(satir, pAdSoyad)),
                  double(sira) / double(satirlar.size()));
    const qint32 no = qint32(MGenel::NullToCurrency(noMetni).wholePart());
    const Para tutar = tutarlar.value(no);
    if (!(tutar > Para())) continue;
    yazdirma.satirEkle();
    yazdirma.yaz(bNo, QString::number(no));
    yazdirma.yaz(bAdSoyad, personel().text(satir, pAdSoyad).trimmed());
    yazdirma.yaz(bVergiNo, personel().text(satir, pVergiNo).trimmed());
    yazdirma.yaz(bSaymanlikNo, personel().text(satir, pSaymanlikNo).trimmed());
    yazdirma.yaz(bSeviyeler, seviyeler.value(no));
    yazdirma.tutarEkle(bTutar, tutar);
    yazdirma.yaz(bGorev, personel().text(satir, pGorev).trimmed());
  }
}

std::unique_ptr<rpt::Report> YabanciDilListesi::raporOlustur(ListeIlerleme&) {
  return ArYabanciDilListesi(donem_, bilgi(), onaylar());
}

}  // namespace YabanciDilTazminati
