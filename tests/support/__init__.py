"""What the end-to-end tests share: the program under test and the servers it talks to."""
