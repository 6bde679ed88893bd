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

// The sources ticked, each summed per person over its months, as one statement: a missing table
// or column adds nothing. A row counts for its number only when the number's personnel row of its
// month is the same person as that of month `buAy` (the engine's identity rule): a month whose
// numbers moved on their own adds nobody's figures to another person. For every person the
// identity is made once for the statement as a set (Hesaplama::KumeToplamSorgusu); for one person
// by his own rows (Hesaplama::KaynakSorgusu). ?1 is the last month counted, ?2 the person.
QHash<qint32, Para> topla(const Donem& donem, const Kaynaklar& k, std::optional<qint32> kisi) {
  QHash<qint32, Para> m;
  const mvx::db::Database& db = donem.BordroDb;
  const int sonAy = std::min(donem.Ay, 12);
  // Who a number is: its person of the list's month.
  const QString buAy = QString::number(donem.Ay);
  QList<Hesaplama::KumeKaynagi> kaynaklar;
  auto ekle = [&](const char* tablo, const QStringList& sutunlar, const QString& ifade, const QString& ayKosulu) {
    const QString ad = QLatin1String(tablo);
    if (!mvx::db::tableExists(db, ad)) return;
    for (const QString& s : sutunlar)
      if (!mvx::db::columnExists(db, ad, s)) return;
    kaynaklar.append({ad, QStringLiteral("ROUND((%1) * 10000)").arg(ifade), ayKosulu});
  };
  const QString ayKadar = QStringLiteral("s.Per_Ay BETWEEN 1 AND ?1");
  auto tutar = [](const char* s) { return QStringLiteral("COALESCE(s.%1, 0)").arg(QLatin1String(s)); };
  if (k.normal) {
    ekle("Personel_Genel", {QStringLiteral("Per_EkMatrah_Plus"), QStringLiteral("Per_EkMatrah_Minus")},
         tutar("Per_EkMatrah_Plus") + u'-' + tutar("Per_EkMatrah_Minus"), ayKadar);
    ekle("Personel_Aylik_Hesap", {QStringLiteral("Per_AylikGVmatrahi")}, tutar("Per_AylikGVmatrahi"), ayKadar);
  }
  if (k.fark)
    ekle("Personel_Aylik_Hesap", {QStringLiteral("Per_AylikGVmatrahi")}, tutar("Per_AylikGVmatrahi"),
         QStringLiteral("s.Per_Ay BETWEEN 13 AND 22"));
  if (k.ekders)
    ekle("Ekders_Hesaplari", {QStringLiteral("GelirVergisiMatrahi")}, tutar("GelirVergisiMatrahi"), ayKadar);
  if (k.terfi) ekle("Personel_Terfii", {QStringLiteral("Per_Gv_Matrahi")}, tutar("Per_Gv_Matrahi"), ayKadar);
  if (k.kistel) ekle("Personel_Kistel", {QStringLiteral("Per_AylikGVmatrahi")}, tutar("Per_AylikGVmatrahi"), ayKadar);
  if (kaynaklar.isEmpty()) return m;
  QString sql;
  if (kisi) {
    QStringList l;
    for (const Hesaplama::KumeKaynagi& y : kaynaklar)
      l << Hesaplama::KaynakSorgusu(true, "Per_Sira_No", QStringLiteral("SUM(%1)").arg(y.deger), y.tablo.toLatin1().constData(),
                                    y.kosul + QStringLiteral(" AND s.Per_Sira_No = ?2"), true, {QStringLiteral("s.Per_Ay"), buAy});
    sql = l.join(QStringLiteral(" UNION ALL "));
  } else {
    sql = Hesaplama::KumeToplamSorgusu(buAy, kaynaklar);
  }
  mvx::db::Params p;
  p.add(sonAy);
  if (kisi) p.add(*kisi);
  for (mvx::db::Cursor c = db.query(sql, p); c.next();) {
    // A person none of whose rows of a source counted has no sum of it.
    if (c.isNull(0) || c.isNull(1)) continue;
    m[c.value(0).toInt()] += Para::fromTenThousandths(c.value(1).toLongLong());
  }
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
    const auto hesap = hesaplar.constFind(no);
    const QString nolu = QString::number(no);
    // The row written at once, on both sides of the tick column.
    QString solda[] = {nolu, ad + u' ' + soyad, MGenel::NullToTrimmedString(c.value(3)),
                       Bordrolar::Gostergeler(SonucSatiri(c), hesap == hesaplar.cend()
                                                                  ? std::nullopt
                                                                  : std::optional<SonucSatiri>(hesap.value()))
                           .dereceKademe(),
                       matrahlar.value(no).toRegionalText(2, false)};
    QString sagda[] = {nolu, MGenel::NullToTrimmedString(c.value(6)), soyad + u' ' + ad,
                       MGenel::NullToTrimmedString(c.value(7))};
    t.takeTexts(r, sNo, solda);
    t.takeTexts(r, sNoSayi, sagda);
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
