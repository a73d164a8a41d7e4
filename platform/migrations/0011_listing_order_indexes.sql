-- The console's listings are read a page at a time in the order of these columns: each page walks
-- an index to its offset instead of sorting the whole table again.
CREATE INDEX tenants_by_age ON tenants(created_at);
CREATE INDEX support_tickets_by_age ON support_tickets(created_at);
