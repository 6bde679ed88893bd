#include "bulk/GelirVergisiMatrahi.h"

#include "common/Okuyucular.h"
#include "common/Program.h"
#include "engine/Act_Gel_Ver_Mat.h"
#include "engine/KumulatifMatrah.h"
#include "engine/ListeOnaylari.h"
#include "payrolls/BordroOrtak.h"
#include "platform/db/Schema.h"

namespace GelirVergisiMatrahi {

namespace {

// Adds SUM(expression) per person of `tablo` over the months chosen; nothing when the table or a
// column is missing. The expression and the condition name the table's columns as s.column. A row
// counts for its number only when the number's personnel row of its month is the same person as
// that of month `buAy` (the engine's identity join, Hesaplama::KaynakSorgusu): a month whose
// numbers moved on their own adds nobody's figures to another person.
void ekle(const mvx::db::Database& db, QHash<qint32, Para>& m, const QString& tablo, const QStringList& sutunlar,
          const QString& ifade, const QString& ayKosulu, const QVariantList& degerler, std::optional<qint32> kisi,
          int buAy) {
  if (!mvx::db::tableExists(db, tablo)) return;
  for (const QString& s : sutunlar)
    if (!mvx::db::columnExists(db, tablo, s)) return;
  QString kosul = ayKosulu;
  mvx::db::Params p = mvx::db::Params::fromList(degerler);
  if (kisi) {
    kosul += QStringLiteral(" AND s.Per_Sira_No = ?");
    p.add(*kisi);
  }
  const QByteArray ad = tablo.toLatin1();
  const QString sql = Hesaplama::KaynakSorgusu(true, "Per_Sira_No", QStringLiteral("SUM(ROUND((%1) * 10000))").arg(ifade),
                                               ad.constData(), kosul, true,
                                               {QStringLiteral("s.Per_Ay"), QString::number(buAy)});
  for (mvx::db::Cursor c = db.query(sql, p); c.next();) {
    if (c.isNull(0)) continue;
    m[c.value(0).toInt()] += Para::fromTenThousandths(c.value(1).toLongLong());
  }
}

QHash<qint32, Para> topla(const Donem& donem, const Kaynaklar& k, std::optional<qint32> kisi) {
  QHash<qint32, Para> m;
  const mvx::db::Database& db = donem.BordroDb;
  const int sonAy = std::min(donem.Ay, 12);
  // Who a number is: its person of the list's month.
  const int buAy = donem.Ay;
  const QString ayKadar = QStringLiteral("s.Per_Ay BETWEEN 1 AND ?");
  auto tutar = [](const QString& s) { return QStringLiteral("COALESCE(s.%1, 0)").arg(s); };
  if (k.normal) {
    ekle(db, m, QStringLiteral("Personel_Genel"), {QStringLiteral("Per_EkMatrah_Plus"), QStringLiteral("Per_EkMatrah_Minus")},
         tutar(QStringLiteral("Per_EkMatrah_Plus")) + u'-' + tutar(QStringLiteral("Per_EkMatrah_Minus")), ayKadar, {sonAy}, kisi,
         buAy);
    ekle(db, m, QStringLiteral("Personel_Aylik_Hesap"), {QStringLiteral("Per_AylikGVmatrahi")},
         tutar(QStringLiteral("Per_AylikGVmatrahi")), ayKadar, {sonAy}, kisi, buAy);
  }
  if (k.fark)
    ekle(db, m, QStringLiteral("Personel_Aylik_Hesap"), {QStringLiteral("Per_AylikGVmatrahi")},
         tutar(QStringLiteral("Per_AylikGVmatrahi")), QStringLiteral("s.Per_Ay BETWEEN 13 AND 22"), {}, kisi, buAy);
  if (k.ekders)
    ekle(db, m, QStringLiteral("Ekders_Hesaplari"), {QStringLiteral("GelirVergisiMatrahi")},
         tutar(QStringLiteral("GelirVergisiMatrahi")), ayKadar, {sonAy}, kisi, buAy);
  if (k.terfi)
    ekle(db, m, QStringLiteral("Personel_Terfii"), {QStringLiteral("Per_Gv_Matrahi")}, tutar(QStringLiteral("Per_Gv_Matrahi")),
         ayKadar, {sonAy}, kisi, buAy);
  if (k.kistel)
    ekle(db, m, QStringLiteral("Personel_Kistel"), {QStringLiteral("Per_AylikGVmatrahi")},
         tutar(QStringLiteral("Per_AylikGVmatrahi")), ayKadar, {sonAy}, kisi, buAy);
  return m;
}

struct VergiListesiKaydi {
  VergiListesiUreticisi uretici;
};

}  // namespace

QHash<qint32, Para> Matrahlar(const Donem& donem, const Kaynaklar& kaynaklar) { return topla(donem, kaynaklar, {}); }

Para MatrahGetir(const Donem& donem, qint32 kisi, const Kaynaklar& kaynaklar) {
  return topla(donem, kaynaklar, kisi).value(kisi);
}

MatrahListesi::MatrahListesi(const Donem& donem) : ListeMotoru(kListeAdi, sIsaret), donem_(donem) {
  mvx::grid::Sheet& t = personel();
  t.setMaxCols(sGorevYeri);
  const QStringList basliklar{QStringLiteral("No"),       QStringLiteral("Adı Soyadı"), QStringLiteral("Görevi"),
                              QStringLiteral("Dr/Kd"),    QStringLiteral("Matrah"),     QStringLiteral("Seç"),
                              QStringLiteral("Per.No"),   QStringLiteral("Vergi No"),   QStringLiteral("Soyadı Adı"),
                              QStringLiteral("Görev Yeri")};
  for (int i = 0; i < basliklar.size(); ++i) t.setText(0, i + 1, basliklar[i]);
  t.setFormat(mvx::grid::CellRange::column(sNo), mvx::grid::CellFormat::integer());
  t.setFormat(mvx::grid::CellRange::column(sNoSayi), mvx::grid::CellFormat::integer());
  t.setFormat(mvx::grid::CellRange::column(sMatrah), mvx::grid::CellFormat::number(2));
  secim().setSiralanabilirSonSutun(sGorevYeri);
}

void MatrahListesi::personelleriOku() {
  mvx::grid::Sheet& t = personel();
  mvx::grid::Sheet::UpdateBatch toplu(t);
  t.setMaxRows(0);
  const QHash<qint32, Para> matrahlar = Matrahlar(donem_, kaynaklar_);
  // The grade the month was paid at; the record's without a result, none without a grade.
  const QHash<qint32, SonucSatiri> hesaplar = Bordrolar::GostergeSatirlari(donem_.BordroDb, donem_.Ay, true, true);
  for (mvx::db::Cursor c = donem_.BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_Derece, Per_Kademe, Per_Vergi_No, "
                          "Per_Gorev_Yeri_Okul FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
           {donem_.Ay});
       c.next();) {
    const QString ad = MGenel::NullToTrimmedString(c.value(1)), soyad = MGenel::NullToTrimmedString(c.value(2));
    if ((ad + soyad).isEmpty()) continue;
    const qint32 no = c.value(0).toInt();
    const int r = secim().satirEkle(true);
    t.setText(r, sNo, QString::number(no));
    t.setText(r, sAdSoyad, ad + u' ' + soyad);
    t.setText(r, sGorev, MGenel::NullToTrimmedString(c.value(3)));
    const auto hesap = hesaplar.constFind(no);
    t.setText(r, sDereceKademe,
              Bordrolar::Gostergeler(SonucSatiri(c), hesap == hesaplar.cend() ? std::nullopt
                                                                              : std::optional<SonucSatiri>(hesap.value()))
                  .dereceKademe());
    t.setText(r, sMatrah, matrahlar.value(no).toRegionalText(2, false));
    t.setText(r, sNoSayi, QString::number(no));
    t.setText(r, sVergiNo, MGenel::NullToTrimmedString(c.value(6)));
    t.setText(r, sSoyadAd, soyad + u' ' + ad);
    t.setText(r, sGorevYeri, MGenel::NullToTrimmedString(c.value(7)));
  }
}

std::unique_ptr<rpt::Report> MatrahListesi::raporOlustur(mvx::liste::ListeIlerleme& ilerleme) {
  auto r = std::make_unique<Act_Gel_Ver_Mat>(personel(), genelmodule::OnayBilgileriniYukle(donem_, kListeAdi));
  r->setIlerleme(&ilerleme);
  return r;
}

void VergiListesiKaydet(VergiListesiUreticisi uretici) { program().nesne<VergiListesiKaydi>().uretici = std::move(uretici); }
bool VergiListesiVar() { return bool(program().nesne<VergiListesiKaydi>().uretici); }
std::unique_ptr<rpt::Report> VergiListesi(const MatrahListesi& liste) {
  const auto& u = program().nesne<VergiListesiKaydi>().uretici;
  return u ? u(liste) : nullptr;
}

}  // namespace GelirVergisiMatrahi
