#include "DizaynOrnekleri.h"

#include "designer/DizaynKopyalama.h"

namespace mvx::test::dizayn {

void standartDizaynlariSil(const QString& yol) {
  db::ScopedDatabase dosya(QStringLiteral("standartDizaynlariSil"), yol, db::OpenMode::ReadWrite);
  for (const QString& tablo : Dizayn::DizaynTablolari()) dosya.db().execute(QStringLiteral("DELETE FROM ") + tablo);
}

void baslik(const db::Database& db, qint32 d, const QString& ad, qint32 grup, std::array<int, 5> y) {
  db.execute(QStringLiteral(
                 "INSERT INTO TBLDIZAYN (lngDizaynNo, txtDizaynAd, txtAciklama, bytSayfaTuru, bytDikeyYatay, "
                 "intSayfaGenisligi, intSayfaYuksekligi, intMarginUst, intMarginAlt, intMarginSol, intMarginSag, "
                 "intYukseklikSayfaBaslik, intYukseklikNakliYekun, intYukseklikDetay, intYukseklikSayfaSonu, "
                 "intYukseklikRaporSonu, bytGorunsunSayfaBaslik, bytGorunsunNakliYekun, bytGorunsunDetay, "
                 "bytGorunsunSayfaSonu, bytGorunsunRaporSonu, bytYansitmaNakliYekun, bytYansitmaSayfaSonu, lngGrupNo) "
                 "VALUES (?, ?, '', 3, 0, 210, 297, 10, 10, 10, 10, ?, ?, ?, ?, ?, 1, 1, 1, 1, 1, 0, 0, ?)"),
             {d, ad, y[0], y[1], y[2], y[3], y[4], grup});
  db.execute(QStringLiteral("INSERT INTO TBLSAHADEFAULT (lngDizaynNo, txtFontName, bytFontSize, bytBorderLeft, "
                            "bytBorderRight, bytBorderTop, bytBorderBottom, bytBinlikAyraci) VALUES (?, 'Arial', 8, 0, 0, 0, 0, 1)"),
             {d});
}

void saha(const db::Database& db, qint32 d, qint32 no, int bolum, int tip, qint32 sahaNo, int sol, int ust,
          int genislik, int yukseklik, const QString& font, int eksiGosterme) {
  db.execute(QStringLiteral(
                 "INSERT INTO TBLSAHA (lngDizaynNo, lngDizaynSahaNo, bytSection, bytTip, lngSahaNo, bytAlignment, "
                 "bytFontBold, bytFontItalic, txtFontName, bytFontSize, bytFontUnderline, lngHeight, lngLeft, lngTop, "
                 "bytVerticalAlignment, bytVisible, lngWidth, bytBorderLeft, bytBorderRight, bytBorderTop, "
                 "bytBorderBottom, txtOutputFormat, bytDataTip, bytTarihFormat, bytYaziIle, bytSifirla, "
                 "bytSifirGosterme, bytEksiGosterme) VALUES (?, ?, ?, ?, ?, 0, 0, 0, ?, 8, 0, ?, ?, ?, 0, 1, ?, 1, 0, 0, "
                 "1, '', 0, 0, 0, 0, 0, ?)"),
             {d, no, bolum, tip, sahaNo, font, yukseklik, sol, ust, genislik, eksiGosterme});
}

void metin(const db::Database& db, qint32 d, qint32 no, const QString& txt) {
  db.execute(QStringLiteral("INSERT INTO TBLMETIN (lngDizaynNo, lngDizaynSahaNo, txtMetin) VALUES (?, ?, ?)"), {d, no, txt});
}

void toplam(const db::Database& db, qint32 d, qint32 no, int tip, qint32 toplanan) {
  db.execute(QStringLiteral("INSERT INTO TBLTOPLAM (lngDizaynNo, lngDizaynSahaNo, bytTip, lngToplanacakSaha) VALUES (?, ?, ?, ?)"),
             {d, no, tip, toplanan});
}

void yansitma(const db::Database& db, qint32 d, int detay, int nakli, int sonu) {
  db.execute(QStringLiteral("INSERT INTO TBLYANSITMA (lngDizaynNo, intDetay, intNakliYekun, intSayfaSonu) VALUES (?, ?, ?, ?)"),
             {d, detay, nakli, sonu});
}

void formul(const db::Database& db, qint32 no, const QString& ad, std::initializer_list<std::pair<int, double>> ogeler) {
  db.execute(QStringLiteral("INSERT INTO TBLFORMULBASLIK (lngFormulNo, txtAd, bytSifirla) VALUES (?, ?, 0)"), {no, ad});
  int sira = 0;
  for (const auto& [tip, deger] : ogeler)
    db.execute(QStringLiteral("INSERT INTO TBLFORMULDETAY (lngFormulNo, lngSiraNo, bytTip, dblSahaNo) VALUES (?, ?, ?, ?)"),
               {no, ++sira, tip, deger});
}

void ekranGirisi(const db::Database& db, qint32 no, const QString& ad, int tip, const QString& deger) {
  db.execute(QStringLiteral("INSERT INTO TBLEKRANGIRIS (lngSiraNo, txtAd, bytTip, txtDeger) VALUES (?, ?, ?, ?)"),
             {no, ad, tip, deger});
}

qint64 sayi(const db::Database& db, const QString& sql, const db::Params& p) { return db.lookup(sql, p).toLongLong(); }

}  // namespace mvx::test::dizayn
