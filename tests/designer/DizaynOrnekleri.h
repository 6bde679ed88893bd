#pragma once
// Rows of small designs written straight into a design database, for the tests.

#include <QString>
#include <array>
#include <initializer_list>

#include "platform/db/Database.h"

namespace mvx::test::dizayn {

// Removes the standard designs a copy of the template brings (the rows of the nine design
// tables), so that a fixture starts with a design file without designs.
void standartDizaynlariSil(const QString& yol);
// A header row of TBLDIZAYN (A4 portrait, 10 mm margins, 210 mm wide, the given section heights).
void baslik(const db::Database& db, qint32 d, const QString& ad, qint32 grup = 0,
            std::array<int, 5> yukseklikler = {1500, 750, 300, 750, 1500});
// An element row of TBLSAHA.
void saha(const db::Database& db, qint32 d, qint32 no, int bolum, int tip, qint32 sahaNo, int sol = 100,
          int ust = 0, int genislik = 1500, int yukseklik = 255, const QString& font = QStringLiteral("Arial"),
          int eksiGosterme = 0);
void metin(const db::Database& db, qint32 d, qint32 no, const QString& txt);
void toplam(const db::Database& db, qint32 d, qint32 no, int tip, qint32 toplanan);
void yansitma(const db::Database& db, qint32 d, int detay, int nakli, int sonu);
void formul(const db::Database& db, qint32 no, const QString& ad, std::initializer_list<std::pair<int, double>> ogeler);
void ekranGirisi(const db::Database& db, qint32 no, const QString& ad, int tip, const QString& deger = {});
qint64 sayi(const db::Database& db, const QString& sql, const db::Params& p = {});

}  // namespace mvx::test::dizayn
