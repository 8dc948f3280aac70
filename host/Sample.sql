-- The database of the "Sample" connection: a small tea shop.
BEGIN;

CREATE TABLE Customers (
    CustomerID INTEGER PRIMARY KEY NOT NULL,
    Name VARCHAR(50) NOT NULL,
    City VARCHAR(30),
    Email VARCHAR(60)
);
INSERT INTO Customers VALUES
    (1, 'Ada Whitfield', 'Leeds', 'ada@example.com'),
    (2, 'Björn Åkesson', 'Malmö', 'bjorn@example.com'),
    (3, 'Chloé Marchand', 'Lyon', NULL),
    (4, 'Declan O''Rourke', 'Cork', 'declan@example.com'),
    (5, 'Emi Takahara', 'Kyoto', 'emi@example.com');

CREATE TABLE Products (
    ProductID INTEGER PRIMARY KEY NOT NULL,
    Name VARCHAR(40) NOT NULL,
    Category VARCHAR(20) NOT NULL,
    "Unit Price" REAL NOT NULL,
    InStock INTEGER NOT NULL
);
INSERT INTO Products VALUES
    (1, 'Assam', 'Black tea', 4.5, 120),
    (2, 'Darjeeling', 'Black tea', 7.25, 45),
    (3, 'Earl Grey', 'Black tea', 5.25, 80),
    (4, 'Sencha', 'Green tea', 6.75, 60),
    (5, 'Jasmine Pearls', 'Green tea', 9.5, 0),
    (6, 'Rooibos', 'Herbal tea', 3.75, 95),
    (7, 'Peppermint', 'Herbal tea', 3.25, 70),
    (8, 'Clay Teapot', 'Teaware', 24.5, 12);

CREATE TABLE Orders (
    OrderID INTEGER PRIMARY KEY NOT NULL,
    CustomerID INTEGER NOT NULL REFERENCES Customers,
    OrderDate DATE NOT NULL,
    ShippedDate DATE
);
INSERT INTO Orders VALUES
    (101, 1, '2024-03-04', '2024-03-05'),
    (102, 3, '2024-03-11', '2024-03-14'),
    (103, 2, '2024-04-02', '2024-04-03'),
    (104, 1, '2024-04-19', '2024-04-22'),
    (105, 5, '2024-05-07', NULL);

CREATE TABLE "Order Details" (
    OrderID INTEGER NOT NULL REFERENCES Orders,
    ProductID INTEGER NOT NULL REFERENCES Products,
    Quantity INTEGER NOT NULL,
    PRIMARY KEY (OrderID, ProductID)
);
INSERT INTO "Order Details" VALUES
    (101, 1, 2), (101, 8, 1), (102, 4, 3), (103, 2, 1), (103, 3, 2), (103, 6, 4), (104, 7, 5), (105, 5, 2);

CREATE VIEW "Order Totals" AS
    SELECT OrderID, Customers.Name AS Customer, SUM(Quantity * "Unit Price") AS Total
    FROM Orders
    JOIN Customers USING (CustomerID)
    JOIN "Order Details" USING (OrderID)
    JOIN Products USING (ProductID)
    GROUP BY OrderID;

COMMIT;
